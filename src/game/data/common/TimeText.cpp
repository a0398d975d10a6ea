#include "game/data/common/TimeText.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/base/Numbers.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"

namespace pelor::Common {
namespace {

constexpr double millisPerSecond = 1000;
constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
constexpr int dailyResetHour = 4;

std::string withUnit(int count, const std::string& unit) {
  return std::to_string(count) + unit;
}

/// A count in one unit, standing alone. The unit words carry the blank that parts them from the
/// next unit of a longer time ("2h 5m"); alone, that blank would stand before what follows.
std::string inOneUnit(int count, const std::string& unit) {
  std::string text = withUnit(count, unit);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string formatTime(int seconds, bool showAll) {
  if (seconds < 0) seconds = 0;
  const std::string text = fmt::format("{:02}:{:02}", seconds % hour / minute, seconds % minute);
  return seconds >= hour || showAll ? fmt::format("{:02}:{}", seconds / hour, text) : text;
}

std::string formatZhCNTime(int seconds) {
  if (seconds <= 0) return Lang::Expired();
  std::string text;
  if (seconds >= day) text += withUnit(seconds / day, Lang::Day());
  if (seconds >= hour) text += withUnit(seconds % day / hour, Lang::Hour());
  if (seconds >= minute) text += withUnit(seconds % hour / minute, Lang::Minute());
  return text + withUnit(seconds % minute, Lang::Second());
}

std::string formatFrTime(int seconds) {
  if (seconds <= 0) return Lang::ActivityEnd();
  // Any started minute counts; the last minute of an hour that has started carries into the hour,
  // so that the countdown reads "1h 0m" rather than "0h 60m".
  const std::int64_t startedMinutes = (std::int64_t{seconds} + minute - 1) / minute;
  return Substitute(Lang::RemainTime1(), static_cast<int>(startedMinutes / 60),
                    static_cast<int>(startedMinutes % 60));
}

std::string timeForm(int time) {
  const LocalTime local = localTime(time * millisPerSecond);
  return fmt::format("{:02}/{:02}  {:02}:{:02}", local.month, local.day, local.hour, local.minute);
}

std::string getChnaTime(double time) {
  const LocalTime local = localTime(time * millisPerSecond);
  if (local.minute == 0) return Substitute(Lang::DateString2(), local.month, local.day, local.hour);
  return Substitute(Lang::DateString1(), local.month, local.day, local.hour, local.minute);
}

std::string formatLargestUnit(int seconds) {
  if (seconds <= 0) return inOneUnit(0, Lang::Second());
  if (seconds >= hour) return inOneUnit(seconds / hour, Lang::Hour());
  if (seconds >= minute) return inOneUnit(seconds / minute, Lang::Minutes());
  return inOneUnit(seconds, Lang::Second());
}

std::string getTimeHavePass(double time, bool turnToDay) {
  const int elapsed = toInt32(now() / millisPerSecond - time);
  if (elapsed > day && turnToDay) return inOneUnit(elapsed / day, Lang::Day());
  if (elapsed > hour) return inOneUnit(elapsed / hour, Lang::Hour());
  if (elapsed > minute) return inOneUnit(elapsed / minute, Lang::Minutes());
  return inOneUnit(elapsed >= 0 ? 1 : 0, Lang::Minutes());
}

std::string getTargetTimeTodayOrTomorrow(int targetHour) {
  const bool beforeReset = localTime(now()).hour < dailyResetHour;
  return Substitute(beforeReset ? Lang::TodayHours() : Lang::TomorrowHours(), targetHour);
}

std::string getRefreshTimeLine(int targetHour) {
  return getTargetTimeTodayOrTomorrow(targetHour) + ": " + Lang::Arena_Refresh();
}

}  // namespace pelor::Common
