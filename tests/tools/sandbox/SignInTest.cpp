/*
 * Checks four kinds of reward that follow the calendar or the clock: the login reward, the online
 * steps, the monthly sign-in and the recharge sign-in. The fixture moves the world's clock to a
 * known hour, binds handlers that write each push down as text, and only then lets the character
 * enter, so the entry's own pushes are recorded too. Tests claim rewards, jump ahead in time and
 * compare the codes and pushes. The dates of the featured hero and of the recharge sign-in have no
 * request here: tests write them into the world's record for the visit's server and account.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/runtime/LocalTime.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetSignInData.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, as `world.now()` counts; the clock's offset and `world.advance` take milliseconds.
constexpr int oneDay = 24 * 60 * 60;

/// A newcomer who enters an hour after the server's midnight, on virtual time, in the play day that
/// began at 04:00 the day before, and whose client records what the sandbox tells it of both
/// rewards and of the silver and gold.
class SignInTest : public testing::Test, public SandboxClient {
 protected:
  SignInTest() {
    // Days 3 to 6 have no row, so that a test can reach a day without a reward. Type 1 pays silver
    // and type 2 gold.
    sheets.add<SheetLoginRewardData>({{.ID = 1, .ResType = 1, .ResNum = 100},
                                      {.ID = 2, .ResType = 1, .ResNum = 200},
                                      {.ID = 7, .ResType = 2, .ResNum = 7}});
    sheets.add<SheetOnlineRewardData>({{.ID = 1, .Interval = 60, .ResType = 2, .ResNum = 1},
                                       {.ID = 2, .Interval = 300, .ResType = 2, .ResNum = 2}});
    const std::int64_t now = world.nowMillis();
    // Moves to 01:00 of the next day, whatever the hour now. At 10:00 the offset is 24 − 10 + 1 =
    // 15 hours.
    world.clockOffsetMillis = oneDay * 1000LL - now % (oneDay * 1000LL) + 3'600'000;
    // At 01:00 the play day of the day before still runs: this midnight, less a day, plus four
    // hours.
    today = world.now() - world.now() % oneDay - oneDay + 4 * 60 * 60;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveSignIn(*visit);
    rpc->handle_UpdateLoginRewardInfo(owner, [this](int end, int taken, int takenToday) {
      // The end is written as days after `today`, so the expected text does not depend on the
      // date.
      pushes.push_back(fmt::format("login {} {} {}", (end - today) / oneDay, taken, takenToday));
    });
    rpc->handle_UpdateOnlineReward(owner, [this](int step, int due) {
      // A due time is written as the seconds left; 0 means that no step is waiting and is kept as
      // it is.
      pushes.push_back(fmt::format("online {} {}", step, due == 0 ? 0 : due - world.now()));
    });
    rpc->handle_UpdateSignInInfo(owner, [this](int times, int isSignIn) {
      pushes.push_back(fmt::format("signin {} {}", times, isSignIn));
    });
    rpc->handle_UpdateRechargeSignInTimes(owner, [this](int taken, int days, int takenToday) {
      pushes.push_back(fmt::format("recharge {} {} {}", taken, days, takenToday));
    });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    // Has to follow the handlers above, or the first state that the sandbox pushes would go
    // unrecorded.
    enterSignIn(*visit);
    flush();
  }

  // Gives -100, a code that no test expects, if no reply arrives.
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

  /// The code and the reward, as "code type:count".
  std::string claimSignIn() {
    std::string got;
    rpc->GetSignInReward().callback(owner, [&](int result, const Ref<ResourceDB>& reward) {
      // A refusal carries no reward, which is written as "none".
      got = fmt::format(
          "{} {}", result,
          reward ? fmt::format("{}:{}", reward->Type.value(), reward->Num.value()) : "none");
    });
    flush();
    return got;
  }

  // The code and how many rewards came with it.
  std::string claimRechargeSignIn() {
    std::string got;
    rpc->GetRechargeSignInReward().callback(owner,
                                            [&](int result, const RecordList<ResourceDB>& rewards) {
                                              got = fmt::format("{} {}", result, rewards.size());
                                            });
    flush();
    return got;
  }

  // The seconds are 64 bits wide because the product needs it: 31 days are 2'678'400'000 ms,
  // beyond a 32-bit int. The flush then brings the client what the passing time caused.
  void jump(std::int64_t seconds) {
    world.advance(seconds * 1000);
    flush();
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  // The second at which the play day of the entry began, set in the constructor.
  int today = 0;
  std::vector<std::string> pushes;
};

TEST_F(SignInTest, TheLoginRewardIsTakenOnceADayUntilTheSevenDaysEnd) {
  EXPECT_THAT(pushes, ElementsAre("login 7 0 0", "online 1 60", "signin 0 0"));
  pushes.clear();
  EXPECT_EQ(claimLogin(), 0);
  // Taking the reward sets only today's mark. The count of rewards taken rises when the next play
  // day begins, as the push after the jump shows.
  EXPECT_THAT(pushes, ElementsAre("silver 100", "login 7 0 1"));
  EXPECT_EQ(claimLogin(), -2) << "taken today";

  pushes.clear();
  jump(oneDay);
  EXPECT_THAT(pushes, ElementsAre("login 7 1 0", "online 1 60", "signin 0 0"))
      << "unasked, at 04:00";
  EXPECT_EQ(claimLogin(), 0);
  // 100 of the first day and 200 of the second.
  EXPECT_EQ(player().Money, 300);

  // A day missed is not counted; the third reward has no row, so the count stops there.
  jump(2 * oneDay);
  EXPECT_EQ(claimLogin(), -3);
  pushes.clear();
  // Seven days have now passed since the entry, 1 + 2 + 4. A jump over several days brings one set
  // of pushes, not one for each day.
  jump(4 * oneDay);
  EXPECT_THAT(pushes, ElementsAre("login 7 2 0", "online 1 60", "signin 0 0"));
  EXPECT_EQ(claimLogin(), -1) << "the seven days are over";
}

// As the client counts the days left, a day begun counting as one.
TEST_F(SignInTest, TheSevenDaysEndAsAPlayDayBeginsInTheServersTimeZone) {
  int end = 0;
  // The raw end time is needed here, not the count of days that the fixture's handler writes.
  rpc->handle_UpdateLoginRewardInfo(owner, [&](int endTime, int, int) { end = endTime; });
  for (const int hours : {-5, 0, 9}) {
    runtime.clock().setUtcOffsetMillis(hours * 3'600'000LL);
    // Each time zone gets a newcomer with a name of its own, so that the seven days are counted
    // afresh.
    visit->character = world.create(World::newServer, fmt::format("bob{}", hours), "Bob", 0);
    enterSignIn(*visit);
    flush();
    const LocalTime ends = LocalTime::fromMillis(end * 1000LL);
    // Minutes since local midnight: the end has to fall at 04:00 in the zone just set.
    EXPECT_EQ(ends.hour * 60 + ends.minute, 4 * 60) << hours;
    // More than six days and at most seven, so that rounding a begun day up gives seven in every
    // zone.
    EXPECT_GT(end - world.now(), 6 * oneDay) << hours;
    EXPECT_LE(end - world.now(), 7 * oneDay) << hours;
  }
}

TEST_F(SignInTest, OnlineStepsComeDueAfterTheirTimeAndBeginAgainEachDay) {
  EXPECT_EQ(claimOnline(), "-4 1 60") << "not yet due";
  jump(60);
  pushes.clear();
  // A claim answers with the step that follows and its wait, here 300 seconds for step 2.
  EXPECT_EQ(claimOnline(), "0 2 300");
  EXPECT_THAT(pushes, ElementsAre("gold 1"));
  jump(299);
  EXPECT_EQ(claimOnline(), "-4 2 1");
  jump(1);
  // With no step after it, both the next step and its due time are 0; a further claim gets -3.
  EXPECT_EQ(claimOnline(), "0 0 0") << "the last step";
  EXPECT_EQ(claimOnline(), "-3 0 0");
  // 1 from the first step and 2 from the second.
  EXPECT_EQ(player().Gold, 3);

  pushes.clear();
  jump(oneDay);
  // The steps start over at the first, and the login count stays 0 because that reward was never
  // claimed.
  EXPECT_THAT(pushes, ElementsAre("login 7 0 0", "online 1 60", "signin 0 0"));
}

TEST_F(SignInTest, TheMonthlySignInTakesTheNextDayOnceADayAndBeginsAgainEachMonth) {
  // Added after the character has entered: the rows matter only when a claim looks them up.
  sheets.add<SheetSignInData>({{.ID = 1, .ResType = 1, .ResNum = 100},
                               {.ID = 2, .ResType = 2, .ResNum = 5},
                               {.ID = 3, .ResType = 1, .ResNum = 300}});
  EXPECT_THAT(pushes, testing::Contains("signin 0 0"));
  pushes.clear();
  EXPECT_EQ(claimSignIn(), "0 1:100");
  EXPECT_THAT(pushes, ElementsAre("silver 100", "signin 1 1"));
  EXPECT_EQ(claimSignIn(), "-2 none") << "signed in today";

  jump(oneDay);
  EXPECT_EQ(claimSignIn(), "0 2:5");
  jump(oneDay);
  EXPECT_EQ(claimSignIn(), "0 1:300");
  jump(oneDay);
  EXPECT_EQ(claimSignIn(), "-3 none") << "the sheet has no fourth day";

  // The first of the next month counts from none again.
  pushes.clear();
  // No month is longer than 31 days, so this lands in a later month from any date.
  jump(31 * oneDay);
  EXPECT_THAT(pushes, testing::Contains("signin 0 0"));
  EXPECT_EQ(claimSignIn(), "0 1:100");
}

TEST_F(SignInTest, AFeaturedHeroReplacesTheHeroAndTheSoulStonesOfTheDaysWhileHeIsFeatured) {
  // The hero 106 on day 1, his soul stones on days 2 and 4, and between them an item that must
  // stay as it is.
  sheets.add<SheetSignInData>({{.ID = 1, .ResType = 3, .ResId = 106, .ResNum = 1},
                               {.ID = 2, .ResType = 7, .ResId = 3106, .ResNum = 5},
                               {.ID = 3, .ResType = 7, .ResId = 21, .ResNum = 2},
                               {.ID = 4, .ResType = 7, .ResId = 3106, .ResNum = 5}});
  sheets.add<SheetPartnerInfoData>({{.RoleId = 101, .SoulStoneID = 3101, .InitStarLevel = 1},
                                    {.RoleId = 106, .SoulStoneID = 3106, .InitStarLevel = 1}});
  // Type 4 is what sets the two soul stones apart from item 21.
  sheets.add<SheetItemData>({{.ID = 3101, .Type = 4}, {.ID = 3106, .Type = 4}, {.ID = 21}});
  SignIns& rewards = world.signIns[{visit->serverId, visit->account}];
  rewards.featuredHero = 101;
  rewards.featuredStart = world.now();
  // The claims fall 0, 1, 2 and 3 days from now. The end is one second short of three days, so the
  // first three are inside and the fourth is just past it.
  rewards.featuredEnd = world.now() + 3 * oneDay - 1;
  // The reward's type and what it names, day after day: his hero, his stones, an item that is no
  // soul stone, and after the period the sheet's own stones.
  const auto claim = [&] {
    std::string got;
    rpc->GetSignInReward().callback(owner, [&](int, const Ref<ResourceDB>& reward) {
      got = reward ? fmt::format("{}:{}", reward->Type.value(), reward->Arg.value()) : "none";
    });
    flush();
    // Moves on a day after the claim, so that each call meets the next row of the sheet.
    jump(oneDay);
    return got;
  };
  EXPECT_EQ(claim(), "3:101");
  EXPECT_EQ(claim(), "7:3101");
  EXPECT_EQ(claim(), "7:21");
  EXPECT_EQ(claim(), "7:3106");
}

// A day's hero that the player already has arrives as its soul stones, and the reply says so by a
// count below 0, which the client's reveal shows as "already owned" with the stones; a new hero
// keeps its count.
TEST_F(SignInTest, ADaysHeroAlreadyOwnedComesAsItsSoulStonesAndTheReplySaysSo) {
  sheets.add<SheetSignInData>({{.ID = 1, .ResType = 3, .ResId = 107, .ResNum = 1},
                               {.ID = 2, .ResType = 3, .ResId = 106, .ResNum = 1}});
  sheets.add<SheetPartnerInfoData>({{.RoleId = 106, .SoulStoneID = 3106, .InitStarLevel = 2},
                                    {.RoleId = 107, .SoulStoneID = 3107, .InitStarLevel = 1}});
  sheets.add<SheetItemData>({{.ID = 3106, .Type = 4}, {.ID = 3107, .Type = 4}});
  // The player has 106 from the start, while 107, the hero of day 1, is new.
  visit->character->roles.emplace_back(make<Role>())->RoleId = 106;
  EXPECT_EQ(claimSignIn(), "0 3:1");
  jump(oneDay);
  EXPECT_EQ(claimSignIn(), "0 3:-1");
  // The owned 106 and the newly won 107: the second reward adds no duplicate.
  EXPECT_EQ(visit->character->roles.size(), 2u);
  // The reply's -1 only marks the exchange; the stones themselves are in the bag.
  EXPECT_EQ(visit->countOf(3106), 10);
}

TEST_F(SignInTest, TheRechargeSignInGivesADayForEachDayWithARechargeWhileItRuns) {
  EXPECT_EQ(claimRechargeSignIn(), "-1 0") << "the newcomer has none";
  SignIns& rewards = world.signIns[{visit->serverId, visit->account}];
  // The period begins with the current play day and covers three.
  rewards.rechargeStart = today;
  rewards.rechargeEnd = today + 3 * oneDay;
  EXPECT_EQ(claimRechargeSignIn(), "-4 0") << "no recharge yet";

  pushes.clear();
  noteRechargeDay(*visit);
  noteRechargeDay(*visit);
  flush();
  // The numbers are the rewards taken, the days with a recharge, and whether today's is taken.
  EXPECT_THAT(pushes, ElementsAre("recharge 0 1 0")) << "one day, however many recharges";
  EXPECT_EQ(claimRechargeSignIn(), "0 1");
  EXPECT_EQ(claimRechargeSignIn(), "-2 0");

  jump(oneDay);
  EXPECT_EQ(claimRechargeSignIn(), "-4 0") << "a new day waits for its recharge";
  noteRechargeDay(*visit);
  EXPECT_EQ(claimRechargeSignIn(), "0 1");
  EXPECT_EQ(rewards.rechargeSignIns, 2);

  // Three days after the start the period has ended, and a recharge noted now earns nothing.
  jump(2 * oneDay);
  noteRechargeDay(*visit);
  EXPECT_EQ(claimRechargeSignIn(), "-1 0") << "over";
}

TEST_F(SignInTest, ARechargeCountsADayOnlyWhileTheRechargeSignInWaitsForOne) {
  SignIns& rewards = world.signIns[{visit->serverId, visit->account}];
  rewards.rechargeStart = today;
  rewards.rechargeEnd = today + 5 * oneDay;
  // Counts the first day, whose reward is left unclaimed overnight.
  noteRechargeDay(*visit);

  jump(oneDay);
  pushes.clear();
  noteRechargeDay(*visit);
  flush();
  EXPECT_THAT(pushes, IsEmpty()) << "yesterday's reward still waits";
  // Yesterday's reward is claimed today and uses up today's claim, so the recharge noted next adds
  // no day either.
  EXPECT_EQ(claimRechargeSignIn(), "0 1");
  pushes.clear();
  noteRechargeDay(*visit);
  flush();
  EXPECT_THAT(pushes, IsEmpty()) << "today's reward is taken";
  EXPECT_EQ(rewards.rechargeDays, 1);

  jump(oneDay);
  noteRechargeDay(*visit);
  // The one counted day has been claimed and a new play day has begun, so this recharge counts as
  // the second.
  EXPECT_EQ(rewards.rechargeDays, 2);
  EXPECT_EQ(claimRechargeSignIn(), "0 1");
}

}  // namespace
}  // namespace pelor::sandbox
