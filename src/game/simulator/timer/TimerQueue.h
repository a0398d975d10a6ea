#pragma once

#include <vector>

#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

/// A virtual clock of whole milliseconds, with the calls that wait on it. Items that are due in the
/// same millisecond run in the order in which they were set.
///
/// A queue is either advanced by frames or driven by another queue. A driven queue keeps one item
/// on its driver, and its clock moves only when that item runs: it jumps to the due time of the
/// head. It therefore falls behind its driver whenever it idles or is paused, and fights depend on
/// by how much. Even a canceled item wakes it.
class TimerQueue : public Object {
 public:
  explicit TimerQueue(double startSeconds, Ref<TimerQueue> driver = nullptr);
  ~TimerQueue() override;

  int nowTime() const { return now_; }

  /// Schedules a call after `delay` ms, and at least after 1.
  Timer setTimeout(int delay, Callback<void()> callback);

  /// For a queue without a driver: runs all that falls due within `seconds`.
  void advanceTime(double seconds);

  /// For a driven queue. If `pause` found nothing left to wait for, `play` does not restart the
  /// queue: the next `setTimeout` does.
  void pause();
  void play();

 private:
  void onCreate() override;
  void onDispose() override;

  bool isHeadDue(int now) const { return !pending_.empty() && pending_.back()->nextTime() <= now; }
  Timer takeHead();
  void insert(Timer item);
  void runItem(Timer item);
  void dropPending();

  void scheduleDrive();
  void runDriven();

  double seconds_;
  int now_;
  std::vector<Timer> pending_;  // Latest first, so that the head is at the back.
  bool paused_ = false;

  Ref<TimerQueue> driver_;
  Callback<void()> driveCallback_;
  Timer driveItem_;
  int driveDue_ = 0;  // The time on this clock that `driveItem_` was set for; 0 for none.
  int savedDriveDelay_ = 0;
};

}  // namespace pelor::sim
