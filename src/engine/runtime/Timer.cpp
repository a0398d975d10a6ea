/*
 * Keeps the id of one call on the current loop, where 0 means none. Starting sets the new call
 * before it clears the old one.
 */
#include "engine/runtime/Timer.h"

#include <utility>

namespace pelor {

void Timer::start(std::int64_t delayMillis, Callback<void()> callback) {
  EventLoop& loop = EventLoop::current();
  loop.clearTimer(std::exchange(id_, loop.setTimeout(delayMillis, std::move(callback))));
}

void Timer::repeat(std::int64_t intervalMillis, Callback<void()> callback) {
  EventLoop& loop = EventLoop::current();
  loop.clearTimer(std::exchange(id_, loop.setInterval(intervalMillis, std::move(callback))));
}

void Timer::stop() {
  // A timer may be destroyed after its loop, with nothing left to cancel.
  if (id_ != 0 && EventLoop::hasCurrent()) EventLoop::current().clearTimer(std::exchange(id_, 0));
}

bool Timer::running() const {
  return EventLoop::hasCurrent() && EventLoop::current().isPending(id_);
}

}  // namespace pelor
