/*
 * Saves up juggler time in `waited_` and spends it one delay at a time, calling the function for
 * each.
 */
#include "engine/display/DelayedCall.h"

#include <algorithm>
#include <utility>

namespace pelor {

DelayedCall::DelayedCall(Callback<void()> call, double delay, int repeatCount)
    : call_(std::move(call)), delay_(std::max(kShortestTime, delay)), repeatCount_(repeatCount) {}

void DelayedCall::advanceTime(double seconds) {
  const Ref<DelayedCall> self = this;
  if (isComplete() || !call_.isLive()) return cancel();

  const bool wasRunning = isRunning();
  waited_ += seconds;
  // For an endless call with a delay of 1, 2.5 seconds waited make two calls and leave 0.5.
  while (waited_ + kTimeTolerance >= delay_ && !isComplete() && isRunning() == wasRunning) {
    waited_ -= delay_;
    // Counted before the call runs, so `isComplete` already holds inside the last one.
    if (repeatCount_ != kForever) ++callsMade_;
    if (isComplete()) cancel();
    call_();
  }
}

void DelayedCall::onDispose() {
  call_.reset();
  TimedAction::onDispose();
}

void DelayedCall::rewind() {
  callsMade_ = 0;
  waited_ = 0;
}

}  // namespace pelor
