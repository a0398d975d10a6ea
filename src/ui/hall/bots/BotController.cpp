/*
 * Runs the avatars' delayed tasks from a queue ordered by due time: scheduleTask inserts, and
 * advanceTime moves the clock and calls what has fallen due. An avatar stays in the bot list until
 * it is removed, but in the queue only while a task is pending. The scene manager is held weakly,
 * so once it is gone avatars are still added and removed here, without telling it.
 */
#include "ui/hall/bots/BotController.h"

#include <algorithm>

#include "engine/base/Trace.h"
#include "engine/display/Juggler.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall {

void BotController::init(const Ref<SceneManager>& sceneManager) {
  sceneManager_ = sceneManager;
  resume();
}

void BotController::addBot(const Ref<BotState>& bt) {
  if (isDisposed()) return;
  botList_.push_back(bt);
  if (const auto director = sceneManager()) director->enterScene(bt->unitData);
  onBotAdded(bt);
}

void BotController::removeBot(const Ref<BotState>& bt) {
  const int entityId = bt->unitData->entityId;
  if (const auto director = sceneManager()) director->handle_EntityDead(entityId);
  unschedule(bt);
  std::erase_if(botList_, [entityId](const Ref<BotState>& each) {
    return each->unitData->entityId == entityId;
  });
}

void BotController::scheduleTask(const Ref<BotState>& bs, double time, BotTask task, Value arg) {
  if (isDisposed()) return;
  if (bs->hasTask()) {
    traceFault("BotState already has a task");
    unschedule(bs);
  }
  const double due = time + localTime_;
  // The search runs back from the end and stops at the first task not due later: with tasks due at
  // 2, 5 and 8, a new one due at 5 lands between 5 and 8.
  auto place = taskQueue_.end();
  while (place != taskQueue_.begin() && (*(place - 1))->nextTaskTime > due) --place;
  taskQueue_.insert(place, bs);
  bs->nextTaskTime = due;
  bs->nextTaskFn = std::move(task);
  bs->nextTaskFnArg = std::move(arg);
}

void BotController::stopBots() {
  for (const auto& bs : taskQueue_) bs->clearTask();
  taskQueue_.clear();
}

void BotController::pause() {
  leaveJugglers();
}

void BotController::resume() {
  if (isDisposed()) return;
  juggler().add(Ref<Animatable>(this));
}

void BotController::advanceTime(double seconds) {
  localTime_ += seconds;
  while (!taskQueue_.empty() && taskQueue_.front()->nextTaskTime <= localTime_) {
    const Ref<BotState> bs = taskQueue_.front();
    // The task is moved out and the avatar's slot freed before the call, so the task can schedule
    // the same avatar's next one.
    const BotTask task = std::move(bs->nextTaskFn);
    const Value arg = std::move(bs->nextTaskFnArg);
    bs->clearTask();
    taskQueue_.erase(taskQueue_.begin());
    task(bs, arg);
  }
}

void BotController::unschedule(const Ref<BotState>& bs) {
  std::erase(taskQueue_, bs);
  bs->clearTask();
}

void BotController::onDispose() {
  leaveJugglers();
  stopBots();
  botList_.clear();
  Object::onDispose();
}

}  // namespace pelor::ui::hall
