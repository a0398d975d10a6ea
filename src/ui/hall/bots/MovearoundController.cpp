#include "ui/hall/bots/MovearoundController.h"

#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetNPCData.h"
#include "ui/scene/director/SceneManager.h"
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
  behindTheMap_ = GroundBehindTheMap::of(currentCity());
}

Point MovearoundController::standingSpot(Point spot) const {
  return behindTheMap_ ? behindTheMap_->before(spot) : spot;
}

void MovearoundController::onBotAdded(const Ref<BotState>& bt) {
  posAll_.clear();
  const int city = currentCity();
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->SceneId == city) posAll_.push_back({double(npc->PosX), double(npc->PosY)});
  }
  scheduleTask(bt, randomBetween(0, kFirstDelay), {this, &MovearoundController::randomMove});
}

void MovearoundController::randomMove(const Ref<BotState>& bt, const Value& /*arg*/) {
  const auto& move = bt->unitData->moveMgr();
  const Point target = chooseTarget();
  move->moveTo(behindTheMap_ ? behindTheMap_->walkTo(move->position(), target) : target);
  scheduleTask(bt, randomBetween(0, kNextDelay), {this, &MovearoundController::randomMove});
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
