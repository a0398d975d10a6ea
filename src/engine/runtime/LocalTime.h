#pragma once

#include <cstdint>

namespace pelor {

/// A date and time of day in the time zone of the current clock.
struct LocalTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;    ///< 1 to 31.
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  /// The local time of a moment given in milliseconds since 1970 UTC. Moments outside the years
  /// 1 to 9999 count as the nearest one inside.
  static LocalTime fromMillis(std::int64_t wallMillis);

  /// The moment in milliseconds since 1970 UTC. Fields outside their range roll over, so
  /// `day + 1` is always tomorrow. A time that the clocks skip counts as that much after the
  /// change; one that they repeat counts as its first occurrence.
  std::int64_t toMillis() const;

  /// 0 for Sunday to 6 for Saturday.
  int weekday() const;
  int daysInMonth() const;

  /// The given time of day on the same date.
  LocalTime at(int hourOfDay, int minuteOfHour = 0) const;

  bool operator==(const LocalTime&) const = default;
};

}  // namespace pelor
