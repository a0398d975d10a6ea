#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/records/DailyActCombatData.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {

void enterCombat(Visit& visit);

namespace {

constexpr std::int64_t oneHour = 60 * 60 * 1000;
constexpr std::int64_t oneDay = 24 * oneHour;

TEST(Controls, ActOnALineWithQuotedArgumentsAndRefuseWhatTheyCannotTake) {
  Controls controls;
  std::vector<Controls::Arguments> done;
  controls.add("mail.send", "TITLE COUNT", "sends", [&](const Controls::Arguments& arguments) {
    integerArgument(arguments, 1);
    done.push_back(arguments);
  });
  controls.actLine("mail.send  \"Two words\" 3");
  controls.act("mail.send", {"x", "-4"});
  EXPECT_THAT(done, testing::ElementsAre(testing::ElementsAre("Two words", "3"),
                                         testing::ElementsAre("x", "-4")));
  EXPECT_EQ(controls.usage(), "mail.send TITLE COUNT: sends\n");

  EXPECT_THROW(controls.add("mail.send", "", "", {}), Error);
  EXPECT_THROW(controls.act("mines.steal"), Error);
  EXPECT_THROW(controls.actLine("   "), Error);
  EXPECT_THROW(controls.actLine("mail.send \"open"), Error);
  for (const char* count : {"", "3x", "99999999999"}) {
    SCOPED_TRACE(count);
    try {
      controls.act("mail.send", {"x", count});
      ADD_FAILURE() << "taken";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("it takes: mail.send TITLE COUNT"));
    }
  }
  EXPECT_THROW(controls.act("mail.send", {"x"}), Error) << "a missing argument";
  EXPECT_EQ(done.size(), 2);
}

TEST(Controls, ReadSpansWithAndWithoutUnits) {
  EXPECT_EQ(parseSpan("1500"), 1500);
  EXPECT_EQ(parseSpan("90s"), 90'000);
  EXPECT_EQ(parseSpan("10m"), 600'000);
  EXPECT_EQ(parseSpan("25h"), 25 * oneHour);
  EXPECT_EQ(parseSpan("-2d"), -2 * oneDay);
  for (const char* wrong : {"", "h", "1.5h", "2w", "h2", "99999999999999999d"})
    EXPECT_THROW(parseSpan(wrong), Error) << wrong;
}

/// A character in town, on virtual time two hours ahead of UTC, whose client counts the pushes of
/// the day's counters.
class TheServersClock : public testing::Test, public SandboxClient {
 protected:
  TheServersClock() {
    runtime.clock().setUtcOffsetMillis(2 * oneHour);
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    rpc->handle_InitDailyActivityCombatTimes(
        owner, [this](const RecordList<DailyActCombatData>&) { ++daysBegun; });
    // An hour before 04:00 local, the client's change of day: 01:00 UTC.
    world.clockOffsetMillis = oneDay + oneHour - world.nowMillis() % oneDay;
    enterCombat(*visit);
    flush();
    daysBegun = 0;
  }

  /// Lets the loop's time pass, and hands what the sandbox has sent to the client.
  void wait(std::int64_t millis) {
    runtime.advance(millis);
    flush();
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  int daysBegun = 0;
};

TEST_F(TheServersClock, BeginsThePlayDayAtFourLocalAndAtOnceWhenItJumpsPastIt) {
  EXPECT_EQ(playDay(world), today(world) - 1) << "03:00 local is yesterday's play";
  wait(oneHour - 1000);
  EXPECT_EQ(daysBegun, 0);
  wait(2000);
  EXPECT_EQ(daysBegun, 1) << "at 04:00 local";
  EXPECT_EQ(playDay(world), today(world));

  world.advance(oneDay - 2 * oneHour);
  flush();
  EXPECT_EQ(daysBegun, 1) << "within the day";
  world.advance(2 * oneHour);
  flush();
  EXPECT_EQ(daysBegun, 2) << "at once, past midnight";

  // The next 04:00 follows the jump, not the time that the loop had set before it.
  wait(oneDay - 2000);
  EXPECT_EQ(daysBegun, 2);
  wait(2000);
  EXPECT_EQ(daysBegun, 3);
  world.advance(3 * oneDay);
  flush();
  EXPECT_EQ(daysBegun, 4) << "once for a jump of days";
  wait(oneDay);
  EXPECT_EQ(daysBegun, 5);
}

// A clock that went back would begin a day that has been, and hand out its rewards again; past
// 2038 the seconds that the client reads no longer fit.
TEST_F(TheServersClock, NeverGoesBackNorPastTheSecondsThatTheClientReads) {
  const std::int64_t before = world.nowMillis();
  EXPECT_THROW(world.advance(-oneHour), Error);
  EXPECT_THROW(world.advance(std::int64_t{INT32_MAX} * 1000 - before + 1000), Error);
  EXPECT_THROW(world.advance(INT64_MAX), Error);
  EXPECT_NEAR(static_cast<double>(world.nowMillis()), static_cast<double>(before), 1000.0);
  flush();
  EXPECT_EQ(daysBegun, 0);
}

}  // namespace
}  // namespace pelor::sandbox
