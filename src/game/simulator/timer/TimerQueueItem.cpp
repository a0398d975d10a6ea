/*
 * Holds one call with its due time and its count of runs, by which the queue decides whether to
 * put it back.
 */
#include "game/simulator/timer/TimerQueueItem.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"

namespace pelor::sim {

TimerQueueItem::TimerQueueItem(int now, int delay, Callback<void()> callback)
    : delayTime_(std::max(delay, 1)),
      nextTime_(wrappingAdd(now, delayTime_)),
      callback_(std::move(callback)) {}

void TimerQueueItem::cancel() {
  if (canceled_) throw Error("重复删除TimerItem");
  canceled_ = true;
  // Frees what the callback holds at once, though the item itself may stay queued until it is due.
  callback_.reset();
}

void TimerQueueItem::callFun() {
  guarded("running a combat timer", callback_);
  ++currentCount_;
}

void TimerQueueItem::onDispose() {
  callback_.reset();
  Object::onDispose();
}

void cancelTimer(Timer& timer) {
  // The caller's timer is emptied before `cancel` can throw.
  if (const Timer item = std::move(timer)) item->cancel();
}

}  // namespace pelor::sim
