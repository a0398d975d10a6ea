#pragma once

#include <cstdint>

#include "engine/base/Callback.h"

namespace pelor::sim {

/// One scheduled call. It runs once, unless `addIntervalCount` asks for more.
///
/// An item whose callback's owner is disposed does nothing, but keeps its turns in the queue.
class TimerQueueItem : public Object {
 public:
  TimerQueueItem(int now, int delay, Callback<void()> callback);

  int delayTime() const { return delayTime_; }
  /// The due time, on the clock of the item's queue.
  int nextTime() const { return nextTime_; }

  /// Makes the item run `count` more times, one delay apart.
  void addIntervalCount(int count) { repeatCount_ += count; }
  bool isComplete() const { return currentCount_ >= repeatCount_; }

  /// Stops the runs still due. Throws `Error` the second time.
  void cancel();
  bool isCanceled() const { return canceled_; }

 private:
  friend class TimerQueue;

  /// Calls back and counts the run. What the callback throws is traced.
  void callFun();
  void onDispose() override;

  int delayTime_;
  int nextTime_;
  Callback<void()> callback_;
  std::int64_t repeatCount_ = 1;
  std::int64_t currentCount_ = 0;
  bool canceled_ = false;
};

/// The pending item that someone may want to cancel, or none. Assigning another one does not cancel
/// the first, and some rules depend on that.
using Timer = Ref<TimerQueueItem>;

/// Cancels and forgets the item, if there is one.
void cancelTimer(Timer& timer);

}  // namespace pelor::sim
