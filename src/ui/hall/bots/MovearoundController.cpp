#include "ui/hall/bots/MovearoundController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall {

double randomBetween(double low, double high) {
  constexpr int kSteps = 1000;
  const int steps = toInt32((high - low) * kSteps);
  return low + static_cast<double>(Common::random(0, steps)) / kSteps;
}

namespace {

int currentCity() {
  const auto director = Global::sceneMgr();
  return director ? director->hallSceneId() : SceneManager::kMainCity;
}

/// Where the townsfolk of `scene` stand who bear a quest mark, of those whose figures have come.
std::vector<Point> markedTownsfolk(const CommonScene& scene) {
  std::vector<Point> feet;
  if (!scene.unitLayer()) return feet;
  for (const auto& figure : scene.unitLayer()->children()) {
    const auto npc = refCast<NPCSceneUnit>(figure);
    if (npc && npc->questMark() && npc->npcData())
      feet.push_back({double(npc->npcData()->PosX), double(npc->npcData()->PosY)});
  }
  return feet;
}

}  // namespace

void MovearoundController::init(const Ref<SceneManager>& sceneManager) {
  BotController::init(sceneManager);
  const int city = currentCity();
  behind_ = GroundBehind::of(city);
  plates_ = PlatesInSight::of(city, behind_);
  plates_->keepTownsfolksFigures(city);
}

double MovearoundController::figureHeight(const UnitData& unit) {
  return HallSceneUnit::isMounted(unit.mountLevel())
             ? HallSceneUnit::MOUNT_HEIGHT.at(static_cast<std::size_t>(unit.mountLevel()))
             : HallSceneUnit::roleHeight(unit.shape);
}

Point MovearoundController::standingSpot(Point spot, const UnitData& unit, double right) const {
  Point before = spot;
  for (const auto& ground : behind_) before = ground.before(before);
  return plates_ ? plates_->standingSpot(before, figureHeight(unit),
                                         HallSceneUnit::isMounted(unit.mountLevel()), right,
                                         [] { return randomBetween(0, 1); })
                 : before;
}

void MovearoundController::onBotAdded(const Ref<BotState>& bt) {
  posAll_.clear();
  const int city = currentCity();
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->SceneId == city) posAll_.push_back({double(npc->PosX), double(npc->PosY)});
  }
  scheduleTask(bt, randomBetween(0, kFirstDelay), {this, &MovearoundController::randomMove});
}

void MovearoundController::keepThePlayerInSight() {
  if (!plates_) return;
  const auto director = sceneManager();
  const auto scene = director ? director->combatScene() : nullptr;
  if (!scene) return plates_->keepOwnFigure(std::nullopt);
  const auto& player = scene->playerRole();
  if (!player) {
    // The list of the city's players may come in before the town's ground has brought the
    // player's own figure: it will stand where the town places it.
    if (!Global::dataMgr() || !Global::dataMgr()->player())
      return plates_->keepOwnFigure(std::nullopt);
    const Point entry = scene->playerEntry(director->hallPlayerPos());
    const auto unit = CommonScene::getUnitData(entry);
    return plates_->keepOwnFigure(entry, figureHeight(*unit),
                                  HallSceneUnit::isMounted(unit->mountLevel()));
  }
  // Where the player stands, or where its walk leads: there its name is yet to be laid out.
  const auto& move = player->moveMgr();
  plates_->keepOwnFigure(move->destination().value_or(move->position()), figureHeight(*player),
                         HallSceneUnit::isMounted(player->mountLevel()),
                         move->destination() ? std::nullopt : ownNameOf(*scene));
}

std::optional<Rect> MovearoundController::ownNameOf(const CommonScene& scene) {
  // Between two frames it stands where its figure puts it, until the labels are laid out again.
  const auto* hall = dynamic_cast<const HallScene*>(&scene);
  return hall ? hall->ownNameDrawn() : std::nullopt;
}

void MovearoundController::advanceTime(double seconds) {
  BotController::advanceTime(seconds);
  const auto director = sceneManager();
  const auto scene = director ? director->combatScene() : nullptr;
  const auto player = scene ? scene->playerRole() : nullptr;
  if (!player || !player->moveMgr()) return;
  // The stops chosen so far kept off where the player stood when they were chosen: one who stood
  // where the player then came, or whose walk began before the player's, would stand on its figure
  // for as long as a walk, as by the townsperson that both walked to, and so would those placed
  // before the player's figure first stood in the town.
  // The figures come after the walkers may have been placed before them.
  if (auto marked = markedTownsfolk(*scene); plates_ && marked != marked_) {
    marked_ = std::move(marked);
    plates_->keepMarkedFigures(marked_);
    ownSpot_.reset();
  }
  const auto& move = player->moveMgr();
  const Point at = move->destination().value_or(move->position());
  // The name of the player who stands is laid out anew at each frame, off the plates, the marks
  // and the overlay: the walkers make way for it where it has come.
  const auto name = move->destination() ? std::nullopt : ownNameOf(*scene);
  const auto movedOn = [](Point from, Point to) {
    return std::hypot(from.x - to.x, from.y - to.y) >= kMovedOn;
  };
  const bool nameMoved = name.has_value() != ownName_.has_value() ||
                         (name && (movedOn(name->center(), ownName_->center()) ||
                                   std::abs(name->width - ownName_->width) >= kMovedOn));
  const bool coming = !townCome_;
  if (coming) {
    comingFor_ += seconds;
    townCome_ = comingFor_ >= kMostWaitForTheTown ||
                townHasCome(*scene, name.has_value() || move->destination().has_value());
  }
  if (ownSpot_ && !movedOn(*ownSpot_, at) && !nameMoved && !coming) return;
  ownSpot_ = at;
  ownName_ = name;
  makeWayForThePlayer(coming);
}

bool MovearoundController::townHasCome(const CommonScene& scene, bool nameKnown) {
  if (!nameKnown || !scene.unitLayer()) return false;
  return std::ranges::none_of(scene.unitLayer()->children(), [](const auto& figure) {
    const auto npc = refCast<NPCSceneUnit>(figure);
    return npc && npc->isLoading();
  });
}

void MovearoundController::makeWayForThePlayer(bool coming) {
  keepThePlayerInSight();
  for (const auto& bot : bots()) {
    const UnitData& unit = *bot->unitData;
    const auto& move = unit.moveMgr();
    if (!move) continue;
    const Point end = move->destination().value_or(move->position());
    if (!hidesPlates(end, unit)) continue;
    // Placed before the player's name was laid out, or before a townsperson's figure came with
    // its quest mark: walking away, across the name or the wayfarer before the elder, it hid them
    // for a second or two of the town's first.
    if (coming && !move->destination() && end == Point{bot->posX, bot->posY}) {
      const Point spot = standingSpot(end, unit);
      move->Teleport(spot);
      bot->posX = spot.x;
      bot->posY = spot.y;
      continue;
    }
    const Point target = standingSpot(end, unit, kWalksRight);
    move->moveTo(aroundTheGrounds(move->position(), target, unit));
  }
}

void MovearoundController::randomMove(const Ref<BotState>& bt, const Value& /*arg*/) {
  keepThePlayerInSight();
  const auto& move = bt->unitData->moveMgr();
  const Point from = move->position();
  const Point target = standingSpot(chooseTarget(), *bt->unitData, kWalksRight);
  move->moveTo(aroundTheGrounds(from, target, *bt->unitData));
  scheduleTask(bt, randomBetween(0, kNextDelay), {this, &MovearoundController::randomMove});
}

Point MovearoundController::walkTo(Point from, Point target) const {
  Point end = target;
  for (const auto& ground : behind_) end = ground.walkTo(from, end);
  return end;
}

bool MovearoundController::crossesAGround(Point from, Point to) const {
  return std::ranges::any_of(behind_,
                             [&](const GroundBehind& ground) { return ground.crosses(from, to); });
}

Point MovearoundController::aroundTheGrounds(Point from, Point target, const UnitData& unit) const {
  // A walk that would cross the ground behind the map, or behind the fountain, ends before it.
  // Where it ends, it leaves the plates in sight too, at a spot that it reaches without crossing
  // the ground: beside the end, or where it stands, the walker's own spot being one of those tried;
  // one beside the map, whose walk steps straight forward first, may find it on its own side of the
  // ground, where the end straight before it stood on the player who had come to stand behind it,
  // by Recruiter Hale. Only where none leaves them in sight does it take the end before the ground.
  const Point end = walkTo(from, target);
  if (end == target) return end;
  const Point beside = standingSpot(end, unit, kWalksRight);
  std::vector<Point> stops{beside, standingSpot(walkTo(from, beside), unit, kWalksRight),
                           standingSpot(from, unit, kWalksRight)};
  for (const auto& ground : behind_) {
    if (from.x <= ground.left()) stops.push_back(standingSpot(from, unit, ground.left()));
  }
  for (const Point stop : stops) {
    if (!crossesAGround(from, stop) && !hidesPlates(stop, unit)) return stop;
  }
  return end;
}

bool MovearoundController::hidesPlates(Point feet, const UnitData& unit) const {
  return plates_ &&
         plates_->covers(feet, figureHeight(unit), HallSceneUnit::isMounted(unit.mountLevel()));
}

Point MovearoundController::chooseTarget() const {
  // A city without NPCs leaves only the free walks.
  if (Common::random(0, kFreeWalkOdds) == 0 || posAll_.empty()) {
    return {randomBetween(0, 1800), randomBetween(200, 280)};
  }
  const Point npc = posAll_.at(Common::random(0, static_cast<int>(posAll_.size())));
  return {randomBetween(npc.x - 50, npc.x + 50), randomBetween(npc.y + 15, npc.y + 55)};
}

}  // namespace pelor::ui::hall
