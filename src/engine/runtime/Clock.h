#pragma once

#include <chrono>
#include <cstdint>

namespace pelor {

/// The source of time and of the time zone. The event loop is given one, so tests run on virtual
/// time.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Never goes back, whatever is done to the wall clock.
  virtual std::int64_t millisSinceStart() const = 0;
  /// Milliseconds since 1970 UTC.
  virtual std::int64_t wallMillis() const = 0;
  /// How far local time is ahead of UTC at the given wall-clock time.
  virtual std::int64_t utcOffsetMillis(std::int64_t wallMillis) const = 0;
};

/// The device's clocks and time zone. Its start is its construction.
class SystemClock final : public Clock {
 public:
  std::int64_t millisSinceStart() const override;
  std::int64_t wallMillis() const override;
  std::int64_t utcOffsetMillis(std::int64_t wallMillis) const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// The one `SystemClock` of the process, which starts when it is first asked for.
const Clock& deviceClock();

/// The current loop's clock, or the device's while there is no loop.
const Clock& currentClock();

/// Milliseconds since the application started, by the current clock.
std::int64_t millisSinceStart();

/// Milliseconds since 1970 UTC, by the current clock.
std::int64_t wallMillis();

}  // namespace pelor
