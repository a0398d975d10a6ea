#pragma once

#include <string>

namespace pelor {

/// How a countdown writes the time left.
enum class TimeStyle {
  /// "01:02:03"
  Digital,
  /// With the words for days, hours, minutes and seconds.
  Words,
  HoursAndMinutes,
};

/// The server's time, in seconds since 1970.
double nowSeconds();

std::string formatTimeLeft(double endTime, TimeStyle style);

}  // namespace pelor
