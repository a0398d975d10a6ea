#pragma once

#include <cstdint>

#include "engine/runtime/Clock.h"

namespace pelor::test {

/// A clock that moves only when it is told to. It starts on Monday 15 January 2024 at noon, in UTC.
class VirtualClock final : public Clock {
 public:
  std::int64_t millisSinceStart() const override { return elapsed_; }
  std::int64_t wallMillis() const override { return wallAtStart_ + elapsed_; }
  std::int64_t utcOffsetMillis(std::int64_t /*wallMillis*/) const override { return utcOffset_; }

  /// Jumps ahead without running any timer, as a long stall would.
  void skip(std::int64_t millis) { elapsed_ += millis; }
  /// Timers don't notice.
  void setWallMillis(std::int64_t millis) { wallAtStart_ = millis - elapsed_; }
  void setUtcOffsetMillis(std::int64_t millis) { utcOffset_ = millis; }

 private:
  std::int64_t elapsed_ = 0;
  std::int64_t wallAtStart_ = 1'705'320'000'000;
  std::int64_t utcOffset_ = 0;
};

}  // namespace pelor::test
