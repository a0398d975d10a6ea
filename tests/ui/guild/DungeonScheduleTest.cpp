#include <gmock/gmock.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/EventLoop.h"
#include "ui/guild/combat/DungeonSchedule.h"

namespace pelor::test {
namespace {

constexpr std::int64_t hour = 3'600'000;
constexpr std::int64_t summerStart = 1'711'846'800'000;  // Sunday 31 March 2024, 01:00 UTC.
constexpr std::int64_t summerEnd = 1'729'990'800'000;    // Sunday 27 October 2024, 01:00 UTC.

struct CentralEurope : Clock {
  std::int64_t millisSinceStart() const override { return 0; }
  std::int64_t wallMillis() const override { return 0; }
  std::int64_t utcOffsetMillis(std::int64_t time) const override {
    return time >= summerStart && time < summerEnd ? 2 * hour : hour;
  }
};

// Registration opens at 04:00 on the local clock, also when the clocks change on the way there.
TEST(DungeonSchedule, RegistrationOpensAtFourOnTheLocalClockAcrossAChangeOfTheClocks) {
  CentralEurope clock;
  EventLoop loop{clock};
  struct Case {
    std::int64_t now;
    std::int64_t opens;
  };
  for (const auto& c : {
           // Saturday 30 March, 22:00 CET: Tuesday 2 April, 04:00 CEST.
           Case{summerStart - 4 * hour, summerStart + 49 * hour},
           // Saturday 26 October, 22:00 CEST: Tuesday 29 October, 04:00 CET.
           Case{summerEnd - 5 * hour, summerEnd + 50 * hour},
           // Saturday 30 March at 04:00 CET itself is still today's.
           Case{summerStart - 22 * hour, summerStart - 22 * hour},
       }) {
    EXPECT_EQ(ui::guild::DungeonSchedule::getEndTime(c.now), c.opens / 1000) << c.now;
  }
}

}  // namespace
}  // namespace pelor::test
