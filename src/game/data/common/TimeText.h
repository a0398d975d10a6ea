#pragma once

#include <string>

// Durations and dates for display. A `time` is in seconds since 1970 UTC, and shown in local time.

namespace pelor::Common {

/// "01:02:03", or "02:03" below an hour unless `showAll` is set. It stops at zero.
std::string formatTime(int seconds, bool showAll = false);

/// With unit words, from the largest unit that is not zero down to seconds. Then `Lang::Expired`.
std::string formatZhCNTime(int seconds);

/// Hours and started minutes. Then `Lang::ActivityEnd`.
std::string formatFrTime(int seconds);

/// Month, day, hour and minute, as "03/07  09:05".
std::string timeForm(int time);

/// The date in words. A full hour is given without its minutes.
std::string getChnaTime(double time);

/// What is left in its largest whole unit only, "2h", "59 min" or "42s"; "0s" once nothing is.
std::string formatLargestUnit(int seconds);

/// How long ago `time` was, in its largest unit: minutes, hours or, if `turnToDay`, days.
std::string getTimeHavePass(double time, bool turnToDay = true);

/// "Today at `targetHour`" before the daily reset at 04:00, and "tomorrow at `targetHour`" after
/// it.
std::string getTargetTimeTodayOrTomorrow(int targetHour);

/// The warning line of a count that has run out: when it comes back, then the refresh word, as in
/// "Tomorrow at 4:00: Refresh". The word is also the refresh buttons' label, so the line, not the
/// text, sets it off from the time.
std::string getRefreshTimeLine(int targetHour);

}  // namespace pelor::Common
