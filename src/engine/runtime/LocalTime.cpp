/*
 * Converts between moments and calendar fields, with the current clock supplying the zone's
 * offset. Local time is handled as a millisecond count too: the UTC count plus the offset. Two
 * helpers carry months and days outside their range over for toMillis(), weekday() and
 * daysInMonth().
 */
#include "engine/runtime/LocalTime.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime/Clock.h"

namespace pelor {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t dayMillis = 86'400'000;
constexpr std::int64_t startOfYear1 = -62'135'596'800'000;
constexpr std::int64_t endOfYear9999 = 253'402'300'799'999;

// Counts on from January so that the year takes the carry: month 13 of 2023 is January 2024.
chrono::year_month monthOf(const LocalTime& time) {
  return chrono::year(time.year) / chrono::January + chrono::months(time.month - 1);
}

// Day 0 is the last day of the month before: month 3, day 0 of 2024 gives February 29.
chrono::sys_days dateOf(const LocalTime& time) {
  return chrono::sys_days(monthOf(time) / 1) + chrono::days(time.day - 1);
}

}  // namespace

LocalTime LocalTime::fromMillis(std::int64_t wallMillis) {
  const auto moment = std::clamp(wallMillis, startOfYear1, endOfYear9999);
  const chrono::milliseconds local(moment + currentClock().utcOffsetMillis(moment));
  // Rounds down, not toward zero: a local count of -1 is 23:59:59.999 on the day before 1970, not
  // a negative time of day.
  const auto days = chrono::floor<chrono::days>(local);
  const chrono::year_month_day date{chrono::sys_days(days)};
  const chrono::hh_mm_ss time(local - days);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .millisecond = static_cast<int>(time.subseconds().count())};
}

std::int64_t LocalTime::toMillis() const {
  const chrono::milliseconds sinceEpoch = dateOf(*this).time_since_epoch() + chrono::hours(hour) +
                                          chrono::minutes(minute) + chrono::seconds(second) +
                                          chrono::milliseconds(millisecond);
  const std::int64_t local = sinceEpoch.count();

  // The offset depends on the moment that is being looked for, so try those in force around it.
  const Clock& clock = currentClock();
  const std::int64_t before = clock.utcOffsetMillis(local - dayMillis);
  const std::int64_t after = clock.utcOffsetMillis(local + dayMillis);
  const auto fits = [&](std::int64_t offset) {
    return clock.utcOffsetMillis(local - offset) == offset;
  };
  // Say the offset goes from 1 h to 2 h at 2:00. The skipped 2:30 fits neither, and the earlier
  // offset makes it 1:30 UTC, which reads back as 3:30. Noon that day fits only the later one. In
  // a repeated hour both fit, and the earlier gives the first occurrence.
  return local - (!fits(before) && fits(after) ? after : before);
}

int LocalTime::weekday() const {
  return static_cast<int>(chrono::weekday(dateOf(*this)).c_encoding());
}

int LocalTime::daysInMonth() const {
  return static_cast<int>(static_cast<unsigned>((monthOf(*this) / chrono::last).day()));
}

LocalTime LocalTime::at(int hourOfDay, int minuteOfHour) const {
  return {.year = year, .month = month, .day = day, .hour = hourOfDay, .minute = minuteOfHour};
}

}  // namespace pelor
