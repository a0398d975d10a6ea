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

std::string formatTimeLeft(double endTime, TimeStyle style);

}  // namespace pelor
