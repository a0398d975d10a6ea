/*
 * Runs callbacks in order of due time on a virtual clock. New items are sorted into one list,
 * whose head is taken off, called, and put back if it has runs left. The clock is moved either by
 * `advanceTime` or by an item on the driver, which each insertion checks and sets earlier if
 * needed.
 */
#include "game/simulator/timer/TimerQueue.h"

#include <algorithm>

#include "game/simulator/core/Measures.h"

namespace pelor::sim {
namespace {

int toMilliseconds(double seconds) {
  return floorToInt(seconds * 1000);
}

}  // namespace

TimerQueue::TimerQueue(double startSeconds, Ref<TimerQueue> driver)
    : seconds_(startSeconds), now_(toMilliseconds(startSeconds)), driver_(std::move(driver)) {}

TimerQueue::~TimerQueue() {
  dropPending();
}

void TimerQueue::onCreate() {
  driveCallback_ = {this, &TimerQueue::runDriven};
}

void TimerQueue::onDispose() {
  dropPending();
  driver_.reset();
  cancelTimer(driveItem_);
  Object::onDispose();
}

Timer TimerQueue::setTimeout(int delay, Callback<void()> callback) {
  Timer item = make<TimerQueueItem>(now_, delay, std::move(callback));
  insert(item);
  return item;
}

void TimerQueue::advanceTime(double seconds) {
  // Written as a negation so that NaN is turned away too.
  if (!(seconds > 0)) return;
  const double endSeconds = seconds_ + seconds;
  const int end = toMilliseconds(endSeconds);
  while (isHeadDue(end)) {
    Timer item = takeHead();
    if (item->isCanceled()) continue;
    // The clock stands at the item's due time during the call, so new delays count from there. In
    // a frame that ends at 1050, an item due at 1010 can set one for 20 ms, which runs at 1030 in
    // the same frame.
    now_ = item->nextTime();
    runItem(std::move(item));
  }
  // The exact seconds are kept, so the fractions cut from `now_` do not add up over the frames.
  seconds_ = endSeconds;
  now_ = end;
}

void TimerQueue::pause() {
  paused_ = true;
  if (!driveItem_) return;
  // Saves what is left on the driver's clock: an item due at 500, paused at 420, leaves 80 for
  // `play`.
  savedDriveDelay_ = wrappingSubtract(driveItem_->nextTime(), driver_->nowTime());
  cancelTimer(driveItem_);
}

void TimerQueue::play() {
  paused_ = false;
  if (savedDriveDelay_ <= 0 || !driver_) return;
  driveItem_ = driver_->setTimeout(std::exchange(savedDriveDelay_, 0), driveCallback_);
}

Timer TimerQueue::takeHead() {
  Timer head = std::move(pending_.back());
  pending_.pop_back();
  return head;
}

void TimerQueue::insert(Timer item) {
  // Searches from the head and stops at the first later item, which puts a new item behind those
  // due at the same time. Adding 20 to 30, 20, 10 gives 30, new 20, 20, 10, read from the back.
  const auto firstLater = std::find_if(
      pending_.rbegin(), pending_.rend(),
      [due = item->nextTime()](const Timer& other) { return other->nextTime() > due; });
  pending_.insert(firstLater.base(), std::move(item));
  scheduleDrive();
}

void TimerQueue::runItem(Timer item) {
  item->callFun();
  // The callback may have canceled its own item or disposed the queue; neither may lead to another
  // insertion.
  if (item->isCanceled() || item->isComplete() || isDisposed()) {
    item->dispose();
    return;
  }
  item->nextTime_ = wrappingAdd(item->nextTime(), item->delayTime());
  insert(std::move(item));
}

void TimerQueue::dropPending() {
  // A callback may hold the very object that holds its item.
  for (const Timer& item : std::exchange(pending_, {})) item->dispose();
}

void TimerQueue::scheduleDrive() {
  if (!driver_ || pending_.empty() || paused_) return;
  const int headDue = pending_.back()->nextTime();
  // The item on the driver is kept if it comes no later than the head.
  if (driveItem_ && driveDue_ > 0 && headDue >= driveDue_) return;

  cancelTimer(driveItem_);
  driveItem_ = driver_->setTimeout(wrappingSubtract(headDue, now_), driveCallback_);
  driveDue_ = headDue;
}

void TimerQueue::runDriven() {
  driveItem_.reset();
  now_ = pending_.back()->nextTime();
  // `now_` stays fixed here. Items set by the callbacks are due at least 1 ms later, so they wait
  // for the next drive.
  while (!paused_ && isHeadDue(now_)) {
    Timer item = takeHead();
    if (!item->isCanceled()) runItem(std::move(item));
  }
  // The drive item is set afresh, to stand behind all that the run has put on the driver.
  driveDue_ = 0;
  scheduleDrive();
}

}  // namespace pelor::sim
