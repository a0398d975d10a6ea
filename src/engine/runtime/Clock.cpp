/*
 * Reads time from the system's clocks, and routes the free functions to the current loop's clock
 * or else the device's.
 */
#include "engine/runtime/Clock.h"

#include <ctime>

#include "engine/runtime/EventLoop.h"

namespace pelor {

using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;

std::int64_t SystemClock::millisSinceStart() const {
  return floor<milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::wallMillis() const {
  return floor<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::utcOffsetMillis(std::int64_t wallMillis) const {
  // Rounds down rather than towards zero, so times before 1970 fall in the right second: -1 ms is
  // second -1.
  const std::time_t time = floor<seconds>(milliseconds(wallMillis)).count();
  std::tm local{};
  // A time that can't be converted counts as UTC.
  if (localtime_r(&time, &local) == nullptr) return 0;
  return milliseconds(seconds(local.tm_gmtoff)).count();
}

const Clock& deviceClock() {
  static const SystemClock clock;
  return clock;
}

const Clock& currentClock() {
  return EventLoop::hasCurrent() ? EventLoop::current().clock() : deviceClock();
}

std::int64_t millisSinceStart() {
  return currentClock().millisSinceStart();
}

std::int64_t wallMillis() {
  return currentClock().wallMillis();
}

}  // namespace pelor
