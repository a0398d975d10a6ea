#include "game/model/pvp/KingWarCalendar.h"

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/base/Numbers.h"
#include "game/data/Environment.h"
#include "game/data/common/Clock.h"

namespace pelor::KingWarCalendar {
namespace {

/// A period begins where the one before it ends.
struct Entry {
  int endDay;
  int endHour;
  int phase;
  int arg;
  bool takesFlowers;
};

// clang-format off
constexpr std::array<Entry, 17> schedule = {{
    {15,  4, Idle,          0, false},
    {20,  4, Registration,  0, false},
    {20, 20, Auditions,     1, false},
    {21, 20, Auditions,     2, false},
    {22, 20, Auditions,     3, false},
    {23, 20, Auditions,     4, false},
    {23, 22, Auditions,     5, false},
    {24, 20, Knockout,     32, true},
    {24, 22, Knockout,     32, false},
    {25, 20, Knockout,     16, true},
    {25, 22, Knockout,     16, false},
    {26, 20, Knockout,      8, true},
    {26, 22, Knockout,      8, false},
    {27, 20, Knockout,      4, true},
    {27, 22, Knockout,      4, false},
    {28, 20, Knockout,      2, true},
    {28, 22, Knockout,      2, false},
}};
// clang-format on

/// When the period ends in the month of `now`. Both are milliseconds since 1970 UTC.
double endOf(const Entry& entry, double now) {
  using namespace std::chrono;
  const Common::LocalTime today = Common::localTime(now);
  const sys_days date = year(today.year) / today.month / entry.endDay;
  const std::int64_t local = milliseconds(date.time_since_epoch() + hours(entry.endHour)).count();
  // The offset is that of the moment itself, as the clocks may change in between.
  const Environment& device = Environment::current();
  const std::int64_t estimate = local - device.utcOffsetMillis(local);
  return static_cast<double>(local - device.utcOffsetMillis(estimate));
}

}  // namespace

Period currentPeriod() {
  const double now = Common::now();
  for (const Entry& entry : schedule) {
    const double end = endOf(entry, now);
    // Registration alone also has the moment at which it begins.
    if (now < end || (now == end && entry.phase != Idle)) {
      return {entry.phase, entry.arg, entry.takesFlowers, toInt32(end / 1000)};
    }
  }
  return {};
}

bool haveBoutsBegun(int stage) {
  const double now = Common::now();
  for (const Entry& entry : schedule) {
    if (entry.takesFlowers && entry.arg == stage) return now > endOf(entry, now);
  }
  return true;
}

}  // namespace pelor::KingWarCalendar
