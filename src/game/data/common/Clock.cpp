/*
 * Derives the server's time from the device's clock and one stored offset, which setTimeOff
 * replaces and now subtracts. Until the first setTimeOff the offset is 0, so now gives the
 * device's own time. localTime does not use the offset: it splits whatever moment it is given.
 */
#include "game/data/common/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/base/Error.h"
#include "game/data/Environment.h"

namespace pelor::Common {
namespace {

/// Some 8,000 years.
constexpr double farthestMillis = 2.5e14;

/// How far the device's clock is ahead of the server's.
double offsetMillis = 0;

}  // namespace

void setTimeOff(double sent, double serverTime, double received) {
  // Assumes that the server read its clock halfway through the exchange. With sent 1000,
  // serverTime 5000 and received 1200, the offset is 1100 - 5000 = -3900, so now adds 3900.
  offsetMillis = sent + (received - sent) / 2 - serverTime;
}

double now() {
  return static_cast<double>(Environment::current().wallMillis()) - offsetMillis;
}

LocalTime localTime(double millis) {
  namespace chrono = std::chrono;
  // The test is negated because a comparison with NaN is false, so NaN throws as well. The limit
  // also keeps the cast to 64 bits in range.
  if (!(std::abs(millis) <= farthestMillis)) throw Error("{} ms is not a date", millis);

  const auto utc = static_cast<std::int64_t>(millis);
  const chrono::local_time<chrono::milliseconds> moment(
      chrono::milliseconds(utc + Environment::current().utcOffsetMillis(utc)));
  // Rounds down rather than toward zero, so a moment before 1970 falls on its own day: at offset
  // 0, -1 ms is 23:59:59 on 31 December 1969.
  const chrono::local_days midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding()),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count())};
}

}  // namespace pelor::Common
