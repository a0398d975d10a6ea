/*
 * Fights daily challenges and moves the world's clock to see what a new day gives back. The
 * challenge helper returns the code of the request, and the tests read it together with the
 * counters, the bag and the pushes. Days pass only by adding to clockOffsetMillis, so a test never
 * waits. The sheets used here allow two tries a day for the ordinary challenge and one for each
 * boss.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/ItemDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/CombatTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

// The whole list is told when a day begins and a single counter after each victory. The defeat
// tells nothing and uses no try, so the third fight is still allowed and makes "1 2". The refused
// fourth adds no line, and the next day starts with "all 0" again.
TEST_F(CombatTest, AWonChallengeUsesOneOfTheDaysTriesUntilTheDayChanges) {
  // What the client would count: all of the counters at once, or one of them.
  std::vector<std::string> told;
  rpc->handle_InitDailyActivityCombatTimes(
      owner, [&](const RecordList<DailyActCombatData>& counters) {
        for (const auto& counter : counters) {
          // Counters of other types are passed over, so the expected lines depend on type 1 alone.
          if (counter->Type == 1) told.push_back("all " + std::to_string(counter->Times.value()));
        }
      });
  rpc->handle_UpdateDailyActivityCombatTimes(owner, [&](const Ref<DailyActCombatData>& counter) {
    told.push_back(std::to_string(counter->Type.value()) + " " +
                   std::to_string(counter->Times.value()));
  });
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(challenge(lost), 0);
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(challenge(won), noTriesLeft);
  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(challenge(won), 0);
  EXPECT_THAT(told, testing::ElementsAre("all 0", "1 1", "1 2", "all 0", "1 1"));
}

TEST_F(CombatTest, TheDaysPurchasesThatTheVipLevelLimitsBeginAgainWithTheDay) {
  // Fought first so that the day has already begun when the counts are set below. The next
  // challenge of the same day must leave them as they are.
  EXPECT_EQ(challenge(won), 0);
  player().ArenaResetCombatTime = 2;
  player().BoughtPowerTime = 3;
  player().BoughtMoneyTime = 4;
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(player().BoughtPowerTime.value(), 3) << "the same day";
  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(player().ArenaResetCombatTime.value(), 0);
  EXPECT_EQ(player().BoughtPowerTime.value(), 0);
  EXPECT_EQ(player().BoughtMoneyTime.value(), 0);
}

TEST_F(CombatTest, AChallengesTicketPaysOnceTheTriesAreUsedUpAndNoneIsFoughtWhileItCools) {
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(challenge(won), 0);
  // Both tries are used by now, so the third fight has to be paid for with the ticket. The fourth
  // finds neither a try nor a ticket.
  visit->addItem(279, 1);
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(visit->countOf(279), 0);
  EXPECT_EQ(challenge(won), noTriesLeft);

  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(challenge(won), 0);
  // CDTime is in seconds and the clock's offset in milliseconds: 61'000 passes the 60 seconds by
  // one. One of the new day's two tries is still unused, so the refusal comes from the cooling
  // alone.
  challengeCounter(*visit, 1)->CDTime = world.now() + 60;
  EXPECT_NE(challenge(won), 0);
  world.clockOffsetMillis += 61'000;
  EXPECT_EQ(challenge(won), 0);
}

TEST_F(CombatTest, OneBossIsOpenADayAndTheBossesTakeTurns) {
  const std::vector<int> bosses{9, 10, 11};
  for (const int type : bosses) {
    sheets.add(SheetDailyActivityTypeData{.ID = type, .CombatTimes = 1});
    sheets.add(SheetDailyDifficultyActivityData{
        .Type = type, .Difficulty = 1, .LevelId = challengeLevel, .OpenLevel = 1});
  }
  // The turn goes 9, 10, 11 and back to 9.
  const auto after = [&](int boss) { return boss == bosses.back() ? bosses.front() : boss + 1; };
  // 0 stands for no day before, so the first day has no order to check. The four days give three
  // changes, which include the step from 11 back to 9 whichever boss comes first.
  int previous = 0;
  for (int day = 0; day < 4; ++day) {
    SCOPED_TRACE(day);
    std::vector<int> open;
    for (const int type : bosses) {
      // A boss that is closed today has no counter, and the test takes that as the sign of which
      // one is open.
      if (challengeCounter(*visit, type)) open.push_back(type);
    }
    ASSERT_EQ(open.size(), 1u);
    const int boss = open.front();
    if (previous) {
      EXPECT_EQ(boss, after(previous));
    }
    // A boss that is not open today, as yesterday's in a window left open across the turn, has
    // no tries left today, which the client says.
    EXPECT_EQ(challenge(won, after(boss)), noTriesLeft) << "a closed boss";
    // The refused try at the closed boss must not have used up the open one's only try.
    EXPECT_EQ(challenge(won, boss), 0);
    previous = boss;
    world.clockOffsetMillis += oneDay;
  }
}

}  // namespace
}  // namespace pelor::sandbox
