#include "ui/hall/bots/MovearoundController.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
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

}  // namespace

void MovearoundController::init(const Ref<SceneManager>& sceneManager) {
  BotController::init(sceneManager);
  const int city = currentCity();
  behindTheMap_ = GroundBehindTheMap::of(city);
  plates_ = PlatesInSight::of(city, behindTheMap_);
  plates_->keepTownsfolksFigures(city);
}

double MovearoundController::figureHeight(const UnitData& unit) {
  return HallSceneUnit::isMounted(unit.mountLevel())
             ? HallSceneUnit::MOUNT_HEIGHT.at(static_cast<std::size_t>(unit.mountLevel()))
             : HallSceneUnit::roleHeight(unit.shape);
}

Point MovearoundController::standingSpot(Point spot, const UnitData& unit, double right) const {
  const Point before = behindTheMap_ ? behindTheMap_->before(spot) : spot;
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
  // Where the player stands, or where its walk leads.
  const auto& move = player->moveMgr();
  plates_->keepOwnFigure(move->destination().value_or(move->position()), figureHeight(*player),
                         HallSceneUnit::isMounted(player->mountLevel()));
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
  const auto& move = player->moveMgr();
  const Point at = move->destination().value_or(move->position());
  if (ownSpot_ && std::hypot(ownSpot_->x - at.x, ownSpot_->y - at.y) < kMovedOn) return;
  ownSpot_ = at;
  makeWayForThePlayer();
}

void MovearoundController::makeWayForThePlayer() {
  keepThePlayerInSight();
  for (const auto& bot : bots()) {
    const UnitData& unit = *bot->unitData;
    const auto& move = unit.moveMgr();
    if (!move) continue;
    const Point end = move->destination().value_or(move->position());
    if (!hidesPlates(end, unit)) continue;
    const Point target = standingSpot(end, unit, kWalksRight);
    move->moveTo(behindTheMap_ ? aroundTheMap(move->position(), target, unit) : target);
  }
}

void MovearoundController::randomMove(const Ref<BotState>& bt, const Value& /*arg*/) {
  keepThePlayerInSight();
  const auto& move = bt->unitData->moveMgr();
  const Point from = move->position();
  const Point target = standingSpot(chooseTarget(), *bt->unitData, kWalksRight);
  move->moveTo(behindTheMap_ ? aroundTheMap(from, target, *bt->unitData) : target);
  scheduleTask(bt, randomBetween(0, kNextDelay), {this, &MovearoundController::randomMove});
}

Point MovearoundController::aroundTheMap(Point from, Point target, const UnitData& unit) const {
  // A walk that would cross the ground behind the map ends before it. Where it ends, it leaves the
  // plates in sight too, at the nearest spot that it reaches without crossing the ground; else it
  // stays beside the plates where it is.
  const Point end = behindTheMap_->walkTo(from, target);
  if (end == target) return end;
  const Point beside = standingSpot(end, unit, kWalksRight);
  for (const Point stop :
       {beside, standingSpot(behindTheMap_->walkTo(from, beside), unit, kWalksRight),
        standingSpot(from, unit, kWalksRight)}) {
    if (!behindTheMap_->crosses(from, stop) && !hidesPlates(stop, unit)) return stop;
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
