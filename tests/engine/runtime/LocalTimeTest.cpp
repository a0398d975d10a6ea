/*
 * Checks the conversion between epoch milliseconds and local calendar fields in a fixed zone whose
 * offset steps from one hour to two and back. The conversions take no clock argument, so the
 * fixture keeps an EventLoop built on that clock alive during each test.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/LocalTime.h"

namespace pelor {
namespace {

constexpr std::int64_t hour = 3'600'000;
constexpr std::int64_t summerStart = 1'711'846'800'000;  // 31 March 2024, 01:00 UTC.
constexpr std::int64_t summerEnd = 1'729'990'800'000;    // 27 October 2024, 01:00 UTC.

struct CentralEurope : Clock {
  std::int64_t millisSinceStart() const override { return 0; }
  std::int64_t wallMillis() const override { return 0; }
  std::int64_t utcOffsetMillis(std::int64_t time) const override {
    return time >= summerStart && time < summerEnd ? 2 * hour : hour;
  }
};

struct LocalTimeTest : testing::Test {
  CentralEurope clock;
  EventLoop loop{clock};
};

TEST_F(LocalTimeTest, FollowsTheZoneAcrossItsChanges) {
  EXPECT_EQ(LocalTime::fromMillis(summerStart - 1), (LocalTime{2024, 3, 31, 1, 59, 59, 999}));
  EXPECT_EQ(LocalTime::fromMillis(summerStart), (LocalTime{2024, 3, 31, 3}));
  // One millisecond before local midnight of 1 January 1970: a negative time must round down to
  // the day before, not towards zero.
  EXPECT_EQ(LocalTime::fromMillis(-hour - 1), (LocalTime{1969, 12, 31, 23, 59, 59, 999}));

  const LocalTime spring{2024, 3, 31};
  const LocalTime autumn{2024, 10, 27};
  EXPECT_EQ(spring.at(4).toMillis(), summerStart + hour);
  // 02:30 does not exist that night; the winter offset applies, giving 01:30 UTC, which reads as
  // 03:30.
  EXPECT_EQ(spring.at(2, 30).toMillis(), summerStart + hour / 2);  // Skipped.
  // Of the two moments that read 02:30, the earlier is taken: 00:30 UTC, still in summer time.
  EXPECT_EQ(autumn.at(2, 30).toMillis(), summerEnd - hour / 2);    // Repeated.
  EXPECT_EQ(autumn.at(4).toMillis(), summerEnd + 2 * hour);
}

TEST_F(LocalTimeTest, FieldsRollOver) {
  // Month 14 of 2023 is February 2024, its day 30 is 1 March, and hour -1 steps back to 23:00 on
  // 29 February.
  EXPECT_EQ(LocalTime::fromMillis(LocalTime{2023, 14, 30, -1}.toMillis()),
            (LocalTime{2024, 2, 29, 23}));
  EXPECT_EQ((LocalTime{2024, 2}.daysInMonth()), 29);
  EXPECT_EQ((LocalTime{2024, 3, 31}.weekday()), 0);
}

}  // namespace
}  // namespace pelor
