/*
 * Checks a reward for each day's login and one for time spent online by claiming them as a client
 * and comparing the answers with what the sandbox pushes unasked. The fixture sets the clock,
 * enters the player and writes every push it handles as a short string into one list. The claim
 * helpers send a call, flush and return the answer. The tests move time with jump and clear the
 * list between steps, so that a comparison sees the newest pushes alone.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

constexpr int oneDay = 24 * 60 * 60;

/// A newcomer who enters an hour after the server's midnight, on virtual time, and whose client
/// records what the sandbox tells it of both rewards and of the silver and gold.
class RewardsTest : public testing::Test, public SandboxClient {
 protected:
  RewardsTest() {
    sheets.add<SheetLoginRewardData>({{.ID = 1, .ResType = 1, .ResNum = 100},
                                      {.ID = 2, .ResType = 1, .ResNum = 200},
                                      {.ID = 7, .ResType = 2, .ResNum = 7}});
    sheets.add<SheetOnlineRewardData>({{.ID = 1, .Interval = 60, .ResType = 2, .ResNum = 1},
                                       {.ID = 2, .Interval = 300, .ResType = 2, .ResNum = 2}});
    const std::int64_t now = world.nowMillis();
    // Adds the rest of the day and an hour: at 10:00 that is 14 + 1 hours, which lands on 01:00 of
    // the next day. Without it a jump of a minute could cross midnight, depending on when the
    // tests run, and begin the online steps again.
    world.clockOffsetMillis = oneDay * 1000LL - now % (oneDay * 1000LL) + 3'600'000;
    today = world.now() - world.now() % oneDay;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveRewards(*visit);
    rpc->handle_UpdateLoginRewardInfo(owner, [this](int end, int taken, int takenToday) {
      pushes.push_back(fmt::format("login {} {} {}", (end - today) / oneDay, taken, takenToday));
    });
    rpc->handle_UpdateOnlineReward(owner, [this](int step, int due) {
      // A due time of 0 means that no step is pending, so it stays 0 and is not turned into
      // seconds from now.
      pushes.push_back(fmt::format("online {} {}", step, due == 0 ? 0 : due - world.now()));
    });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    // Has to follow the handlers, since the first test expects the two pushes that entering
    // brings.
    enterRewards(*visit);
    flush();
  }

  int claimLogin() {
    int code = -100;
    rpc->GetLoginReward().callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  /// The code, the next step, and in how many seconds it is due.
  std::string claimOnline() {
    std::string got;
    rpc->GetOnlineReward().callback(owner, [&](int result, int step, int due) {
      got = fmt::format("{} {} {}", result, step, due == 0 ? 0 : due - world.now());
    });
    flush();
    return got;
  }

  void jump(std::int64_t seconds) {
    world.advance(seconds * 1000);
    flush();
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  int today = 0;
  std::vector<std::string> pushes;
};

TEST_F(RewardsTest, TheLoginRewardIsTakenOnceADayUntilTheSevenDaysEnd) {
  EXPECT_THAT(pushes, ElementsAre("login 7 0 0", "online 1 60"));
  pushes.clear();
  EXPECT_EQ(claimLogin(), 0);
  // The claim marks the day as taken but leaves the count at 0; midnight turns the mark into a
  // count of 1.
  EXPECT_THAT(pushes, ElementsAre("silver 100", "login 7 0 1"));
  EXPECT_EQ(claimLogin(), -2) << "taken today";

  pushes.clear();
  jump(oneDay);
  EXPECT_THAT(pushes, ElementsAre("login 7 1 0", "online 1 60")) << "unasked, at midnight";
  EXPECT_EQ(claimLogin(), 0);
  EXPECT_EQ(player().Money, 300);

  // A day missed is not counted; the third reward has no row, so the count stops there.
  jump(2 * oneDay);
  EXPECT_EQ(claimLogin(), -3);
  pushes.clear();
  // The jumps of 1, 2 and 4 days add up to the seven. This one crosses four midnights, yet a
  // single pair of pushes comes.
  jump(4 * oneDay);
  EXPECT_THAT(pushes, ElementsAre("login 7 2 0", "online 1 60"));
  EXPECT_EQ(claimLogin(), -1) << "the seven days are over";
}

TEST_F(RewardsTest, OnlineStepsComeDueAfterTheirTimeAndBeginAgainEachDay) {
  EXPECT_EQ(claimOnline(), "-4 1 60") << "not yet due";
  jump(60);
  pushes.clear();
  EXPECT_EQ(claimOnline(), "0 2 300");
  EXPECT_THAT(pushes, ElementsAre("gold 1"));
  jump(299);
  EXPECT_EQ(claimOnline(), "-4 2 1");
  jump(1);
  EXPECT_EQ(claimOnline(), "0 0 0") << "the last step";
  EXPECT_EQ(claimOnline(), "-3 0 0");
  EXPECT_EQ(player().Gold, 3);

  pushes.clear();
  // The clock stands at 01:06, so one midnight is crossed, and step 1 is back with its full 60
  // seconds although every step had been taken.
  jump(oneDay);
  EXPECT_THAT(pushes, ElementsAre("login 7 0 0", "online 1 60"));
}

}  // namespace
}  // namespace pelor::sandbox
