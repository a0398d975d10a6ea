/*
 * Checks what a player's deeds of the day earn: daily quests and their chests, meals served by the
 * hour, activity goals, gold back by mail and the VIP purse. Deeds are counted directly with
 * `countDeed` or arise from gold and purchases, and the claim helpers then send the client's
 * request and return its code. Many tests also move the world's clock, as the counts and the
 * claims made belong to a day. Play days turn at 04:00 and calendar days at midnight, and the
 * tests keep the two apart.
 */
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "game/data/sheets/SheetActivityTargetData.h"
#include "game/data/sheets/SheetActivitysData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetDailyQuestLivenessData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ActivityTargetDB.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Deeds.h"

namespace pelor::sandbox {
namespace {

// These are ids of rows, not amounts; that `fights` equals the three fights its quest asks for is
// a coincidence of the numbers.
constexpr int fights = 3;
constexpr int spending = 5;
constexpr int hunting = 101;
/// An activity without goals, which is reached at once.
constexpr int goalless = 102;
constexpr int scrolls = 100;
/// Counted once the player has a VIP level.
constexpr int vipQuest = 6;
constexpr int sweepScroll = 13;

/// A newcomer with a fight quest, a spending quest, two chests and a group with one goal of three
/// fights.
class DeedsTest : public testing::Test, public SandboxClient {
 protected:
  DeedsTest() {
    // The counter types used here are 2 for fights won, 15 for gold spent and 12 for a VIP level
    // in effect. Quest 200 asks for just one fight, so a refusal to claim it after three cannot
    // come from its count.
    sheets.add<SheetDailyQuestData>(
        {{.ID = fights, .CounterType = 2, .CounterTimes = 3, .RewardPower = 5, .Liveness = 40},
         {.ID = spending, .CounterType = 15, .CounterTimes = 50, .Liveness = 20},
         {.ID = 200, .OpenByBackground = 1, .CounterType = 2, .CounterTimes = 1},
         {.ID = scrolls, .CounterType = 2, .CounterTimes = 1, .RewardPlayerExp = 100},
         {.ID = vipQuest, .CounterType = 12, .CounterTimes = 1}});
    // The fight quest's 40 liveness reaches the first chest at 30, and the spending quest's 20
    // more reaches the second at exactly 60.
    sheets.add<SheetDailyQuestLivenessData>(
        {{.ID = 1, .Liveness = 30, .RewardId = 900}, {.ID = 2, .Liveness = 60, .RewardId = 900}});
    sheets.add<SheetRewardData>({{.ID = 900, .rewardType = 1, .RewardNum = 100}});
    sheets.add<SheetActivityGroupData>({{.GroupId = 1, .Type = 0}});
    // `goalless` has no row among the targets below, which is what makes it reached at once.
    sheets.add<SheetActivitysData>({{.ID = hunting, .GroupId = 1, .RewardId = 900},
                                    {.ID = goalless, .GroupId = 1, .RewardId = 900}});
    sheets.add<SheetActivityTargetData>({{.ID = hunting, .TargetType = 1, .TargetNum = 3}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveDailyQuests(*visit);
    serveActivities(*visit);
    // Followed once before the clock is moved, so that a later call that returns true reports a
    // day turned by the test.
    followDeedsDay(*visit);
  }

  // Returns the reply's code and leaves the rewards in `given`, which each reply overwrites.
  int claimQuest(int id) {
    int answer = 99;
    rpc->GetDailyQuestReward(id).callback(owner,
                                          [&](int result, const RecordList<ResourceDB>& rewards) {
                                            answer = result;
                                            given = rewards;
                                          });
    flush();
    return answer;
  }

  // The request names no chest: the sandbox picks the next one by the order of their liveness.
  int openChest() {
    int answer = 99;
    rpc->GetDailyQuestLivenessReward().callback(
        owner, [&](int result, const RecordList<ResourceDB>&) { answer = result; });
    flush();
    return answer;
  }

  int claimActivity(int id) {
    int answer = 99;
    rpc->GetActivityReward(id).callback(owner, [&](int result) { answer = result; });
    flush();
    return answer;
  }

  // A reference to the character's own counters, so a test can also change them, for instance to
  // make a taken quest claimable again.
  DailyDeeds& deeds() { return visit->character->deeds; }

  test::TestSheets sheets;
  /// What the last claim of a quest gave.
  RecordList<ResourceDB> given;
};

TEST_F(DeedsTest, AQuestIsClaimedOnceDoneAndOnlyOnceAndItsLivenessOpensTheChestsInOrder) {
  EXPECT_NE(claimQuest(fights), 0);
  // Two of the three fights are not enough; the single one counted next completes the quest.
  countDeed(*visit, Deed::FightWon, 2);
  EXPECT_NE(claimQuest(fights), 0);
  countDeed(*visit, Deed::FightWon, 1);
  const int power = player().Power;
  EXPECT_EQ(claimQuest(fights), 0);
  EXPECT_EQ(player().Power, power + 5);
  EXPECT_NE(claimQuest(fights), 0);
  EXPECT_EQ(deeds().liveness, 40);
  // A timed event's quest is not a daily one.
  EXPECT_NE(claimQuest(200), 0);

  EXPECT_EQ(openChest(), 0);
  // The second chest needs 60 liveness and the player has 40.
  EXPECT_NE(openChest(), 0);
  // The gold is added first so that there is some to spend. Only the 60 taken away count as spent,
  // which is over the 50 that the quest asks for.
  visit->addGold(100);
  visit->addGold(-60);
  EXPECT_EQ(deeds().goldSpent, 60);
  EXPECT_EQ(claimQuest(spending), 0);
  EXPECT_EQ(openChest(), 0);
  EXPECT_EQ(deeds().chestsTaken, 2);
  EXPECT_NE(openChest(), 0);
  EXPECT_THAT(unanswered, testing::IsEmpty());
}

TEST_F(DeedsTest, TheScrollQuestGivesByTheVipLevelInEffectAndAtLevel0WhatLevel1Gives) {
  // Level 7 has no row here, for the last case below.
  sheets.add<SheetVipLevelData>({{.Level = 0, .DailySweepScroll = 0},
                                 {.Level = 1, .DailySweepScroll = 2},
                                 {.Level = 6, .DailySweepScroll = 5}});
  // One fight completes the scroll quest, and the count stays for all the cases, as only the claim
  // is undone between them.
  countDeed(*visit, Deed::FightWon, 1);
  struct Case {
    int vip;
    int limitedVip;
    int limitedFor;
    int scrolls;
    int experience;
  };
  // The cases in turn: no VIP gives level 1's 2 scrolls; a limited level 6 with an hour left gives
  // 5 scrolls and 105 experience; one that ended a second ago counts as level 0; a paid level 6
  // gives the same as the limited one; level 7, without a row, gives 1 scroll and still 105
  // experience.
  for (const auto& c : {Case{0, 0, 0, 2, 100}, Case{0, 6, 3600, 5, 105}, Case{0, 6, -1, 2, 100},
                        Case{6, 0, 0, 5, 105}, Case{7, 0, 0, 1, 105}}) {
    player().VipLevel = c.vip;
    player().LimtVipLevel = c.limitedVip;
    player().VipLimtEndTime = world.now() + c.limitedFor;
    deeds().questsTaken.erase(scrolls);
    // The scrolls of earlier cases stay in the bag, so the gain is measured from here.
    const int held = visit->countOf(sweepScroll);
    EXPECT_EQ(claimQuest(scrolls), 0) << c.vip;
    EXPECT_EQ(visit->countOf(sweepScroll) - held, c.scrolls) << c.vip << " " << c.limitedFor;
    ASSERT_EQ(given.size(), 2U);
    // The experience comes first among the rewards and the scrolls second.
    EXPECT_EQ(given[0]->Num, c.experience) << c.vip << " " << c.limitedFor;
    EXPECT_EQ(given[1]->Num, c.scrolls);
  }
}

TEST_F(DeedsTest, TheVipQuestIsDoneAtAPaidOrALimitedVipLevelWhileItLasts) {
  struct Case {
    int vip;
    int limitedFor;
    bool done;
  };
  for (const auto& c :
       {Case{0, 0, false}, Case{0, 3600, true}, Case{0, -1, false}, Case{2, 0, true}}) {
    player().VipLevel = c.vip;
    // The limited level is 3 in every case, so only its end time decides. An end at the present
    // second already counts as over, as the first case shows; the last passes by its paid level 2
    // alone.
    player().LimtVipLevel = 3;
    player().VipLimtEndTime = world.now() + c.limitedFor;
    deeds().questsTaken.erase(vipQuest);
    EXPECT_EQ(claimQuest(vipQuest) == 0, c.done) << c.vip << " " << c.limitedFor;
  }
}

TEST_F(DeedsTest, ACreditThatRaisesTheVipLevelTellsTheVipQuestAgain) {
  test::TestRuntime runtime;  // the rise is told a while after the credit
  // A single row makes level 1 the level to reach, at a recharge of 10.
  sheets.add<SheetVipLevelData>({{.Level = 1, .RechargeAmount = 10}});
  std::vector<std::string> told;
  // The status is 1 for a quest ready to be claimed, 0 for one not ready and -1 for one already
  // taken.
  rpc->handle_UpdateDailyQuestItem(
      owner, [&](int id, int status) { told.push_back(fmt::format("{} {}", id, status)); });
  ASSERT_TRUE(creditPurchase(*visit, 1, "order"));
  flush();
  EXPECT_EQ(player().VipLevel, 1);
  // Other quests may be told as well, so the record only has to contain this one.
  EXPECT_THAT(told, testing::Contains(fmt::format("{} 1", vipQuest)));
}

TEST_F(DeedsTest, TheMonthCardBoughtTellsItsQuestReadyTheSameDay) {
  constexpr int patronsCard = 7;
  constexpr int monthCard = 2;
  // Counter type 13 is met by the month card, with no deed counted by the test.
  sheets.add<SheetDailyQuestData>({{.ID = patronsCard, .CounterType = 13, .CounterTimes = 1}});
  std::vector<std::string> told;
  rpc->handle_UpdateDailyQuestItem(
      owner, [&](int id, int status) { told.push_back(fmt::format("{} {}", id, status)); });
  ASSERT_TRUE(creditPurchase(*visit, monthCard, "order"));
  flush();
  EXPECT_THAT(told, testing::Contains(fmt::format("{} 1", patronsCard)));
  // The quest told as ready can really be claimed.
  EXPECT_EQ(claimQuest(patronsCard), 0);
}

// Each meal is served from the hour at which the window stops showing it to come, and at no other
// hour: the midday meal from noon to 14:00, not in the night before it; the evening's from 18:00
// to 20:00; the supper from 21:00 to midnight.
TEST_F(DeedsTest, EachMealIsServedInItsHoursOnly) {
  test::TestRuntime runtime;
  constexpr int midday = Enums::DailyQuestID_NoonPower;
  constexpr int evening = Enums::DailyQuestID_EveningPower;
  constexpr int supper = Enums::DailyQuestID_NightSnackPower;
  sheets.add<SheetDailyQuestData>({{.ID = midday, .CounterType = 11, .CounterTimes = 1},
                                   {.ID = evening, .CounterType = 11, .CounterTimes = 1},
                                   {.ID = supper, .CounterType = 11, .CounterTimes = 1}});
  struct Case {
    int quest;
    int hour;
    int minute;
    bool served;
  };
  const Case cases[] = {
      {midday, 0, 3, false},  {midday, 11, 59, false}, {midday, 12, 0, true},
      {midday, 13, 59, true}, {midday, 14, 0, false},  {evening, 17, 59, false},
      {evening, 18, 0, true}, {evening, 20, 0, false}, {supper, 20, 59, false},
      {supper, 21, 0, true},  {supper, 23, 59, true},
  };
  // The start of today in local time, from which the time of each case is reckoned.
  const std::int64_t midnight = LocalTime::fromMillis(world.nowMillis()).at(0).toMillis();
  std::int64_t day = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("quest {} at {:02}:{:02}", c.quest, c.hour, c.minute));
    // A day on for each case, so that the clock only goes forward.
    ++day;
    // For the second case, the midday meal at 11:59, this is 2 * 24 + 11 hours and 59 minutes
    // after today's midnight.
    const std::int64_t at = midnight + (day * 24 + c.hour) * 3600 * 1000LL + c.minute * 60 * 1000LL;
    world.advance(at - world.nowMillis());
    // Several cases claim the same meal; without this, a refusal could come from an earlier claim
    // and not from the hour.
    deeds().questsTaken.clear();
    EXPECT_EQ(claimQuest(c.quest) == 0, c.served);
  }
}

TEST_F(DeedsTest, AMealIsToldReadyAsItsHoursBeginAndOverAsTheyEnd) {
  test::TestRuntime runtime;
  constexpr int eveningMeal = Enums::DailyQuestID_EveningPower;
  sheets.add<SheetDailyQuestData>(
      {{.ID = eveningMeal, .CounterType = 11, .CounterTimes = 1, .RewardPower = 50}});
  std::vector<std::string> told;
  rpc->handle_UpdateDailyQuestItem(
      owner, [&](int id, int status) { told.push_back(fmt::format("{} {}", id, status)); });
  // To 17:00 tomorrow, in the server's time zone, an hour before the meal.
  const std::int64_t fiveOClock =
      LocalTime::fromMillis(world.nowMillis()).at(17).toMillis() + 24LL * 3600 * 1000;
  world.advance(fiveOClock - world.nowMillis());
  // The watch begins at 17:00, once the clock stands there, so both the beginning and the end of
  // the meal still lie ahead of it.
  watchMeals(*visit);
  EXPECT_NE(claimQuest(eveningMeal), 0);

  // To 19:00, past the beginning at 18:00.
  world.advance(2LL * 3600 * 1000);
  flush();
  EXPECT_THAT(told, testing::ElementsAre(fmt::format("{} 1", eveningMeal)));
  // To 20:30, past the end at 20:00; the quest, left unclaimed, goes back to 0.
  world.advance(90LL * 60 * 1000);
  flush();
  EXPECT_THAT(told, testing::ElementsAre(fmt::format("{} 1", eveningMeal),
                                         fmt::format("{} 0", eveningMeal)));
  EXPECT_NE(claimQuest(eveningMeal), 0);
}

// A claimed meal stays told as taken when its hours end; told as not yet come, the window would
// offer nothing to tell it from a meal still to come.
TEST_F(DeedsTest, AClaimedMealIsToldTakenWhenItsHoursEnd) {
  test::TestRuntime runtime;
  constexpr int eveningMeal = Enums::DailyQuestID_EveningPower;
  sheets.add<SheetDailyQuestData>(
      {{.ID = eveningMeal, .CounterType = 11, .CounterTimes = 1, .RewardPower = 50}});
  std::vector<std::string> told;
  rpc->handle_UpdateDailyQuestItem(
      owner, [&](int id, int status) { told.push_back(fmt::format("{} {}", id, status)); });
  // To 19:00 tomorrow, in the server's time zone, inside the meal's hours.
  const std::int64_t sevenOClock =
      LocalTime::fromMillis(world.nowMillis()).at(19).toMillis() + 24LL * 3600 * 1000;
  world.advance(sevenOClock - world.nowMillis());
  watchMeals(*visit);
  // The claim itself tells -1 for the first time.
  ASSERT_EQ(claimQuest(eveningMeal), 0);
  // To 20:30. The end of the hours tells the quest once more, and the status has to be -1 again,
  // not the 0 of an unclaimed meal.
  world.advance(90LL * 60 * 1000);
  flush();
  EXPECT_THAT(told, testing::ElementsAre(fmt::format("{} -1", eveningMeal),
                                         fmt::format("{} -1", eveningMeal)));
  EXPECT_NE(claimQuest(eveningMeal), 0);
}

TEST_F(DeedsTest, AnActivityIsClaimedOnceItsTargetsAreReachedAndTheDayBeginsItAgain) {
  EXPECT_NE(claimActivity(hunting), 0);
  countDeed(*visit, Deed::FightWon, 3);
  EXPECT_EQ(claimActivity(hunting), 0);
  EXPECT_NE(claimActivity(hunting), 0);
  EXPECT_NE(claimActivity(999), 0);
  EXPECT_EQ(claimActivity(goalless), 0);

  // The offset is moved directly, and the call that follows is what turns the day.
  world.clockOffsetMillis += 24LL * 3600 * 1000;
  EXPECT_TRUE(followDeedsDay(*visit));
  EXPECT_EQ(deeds().fightsWon, 0);
  EXPECT_TRUE(deeds().activitiesTaken.empty());
  // The claim of yesterday is forgotten, but so are its fights: the goal of three has to be
  // reached anew.
  EXPECT_NE(claimActivity(hunting), 0);
}

// A target is told the count reached, at the entry and at each deed, also once it is past its goal:
// twelve fights won read "(12/3)", the client taking a count at or over the goal as met.
TEST_F(DeedsTest, AnActivitysTargetIsToldTheCountReachedAlsoPastItsGoal) {
  constexpr int tenFights = 103;
  constexpr int spendHundred = 104;
  // These rows join those of the fixture, so `hunting` is told along with them.
  sheets.add<SheetActivitysData>({{.ID = tenFights, .GroupId = 1, .RewardId = 900},
                                  {.ID = spendHundred, .GroupId = 1, .RewardId = 900}});
  sheets.add<SheetActivityTargetData>({{.ID = tenFights, .TargetType = 1, .TargetNum = 10},
                                       {.ID = spendHundred, .TargetType = 2, .TargetNum = 100}});
  // Both maps keep the last count told for each activity: `pushed` from the single updates after a
  // deed, `entered` from the full list that `tellActivities` sends.
  std::map<int, int> pushed;
  rpc->handle_UpdateActivityTargets(owner,
                                    [&](int id, int, int progress) { pushed[id] = progress; });
  std::map<int, int> entered;
  rpc->handle_InitActivitys(owner, [&](const RecordList<ActivityGroupDB>& groups) {
    for (const auto& group : groups)
      for (const auto& activity : group->Acitivitys)
        for (const auto& target : activity->Targets) entered[activity->Id] = target->Num;
  });

  countDeed(*visit, Deed::FightWon, 2);
  flush();
  // `spendHundred` is missing because fights do not touch its target: a deed updates only the
  // goals that count it.
  EXPECT_THAT(pushed, testing::ElementsAre(testing::Pair(hunting, 2), testing::Pair(tenFights, 2)));
  countDeed(*visit, Deed::FightWon, 10);
  visit->addGold(300);
  visit->addGold(-250);
  tellActivities(*visit);
  flush();
  // 2 + 10 fights against goals of 3 and 10, and 250 gold spent against 100: none of the counts is
  // cut off at its goal. The 300 gold received is not part of the spending.
  const std::map<int, int> told{{hunting, 12}, {tenFights, 12}, {spendHundred, 250}};
  EXPECT_EQ(pushed, told);
  EXPECT_EQ(entered, told);
  EXPECT_EQ(deeds().fightsWon, 12);
  EXPECT_EQ(claimActivity(tenFights), 0);
}

// The gold back group's half of a calendar day's recharge comes as a gift pack by mail at the next
// midnight, once, also when the player comes back days later; the play day's turn at 04:00 does
// not end the day's count. A day without a recharge, or whose group was taken away, brings none.
TEST_F(DeedsTest, HalfOfADaysRechargeComesBackAsAGiftPackAtTheNextMidnight) {
  test::TestRuntime runtime;
  constexpr int goldBack = 2;
  sheets.add<SheetActivityGroupData>({{.GroupId = goldBack, .GroupName = "Gold Back", .Type = 7}});
  const auto& mails = visit->character->mail.mails;
  // `advance` takes a span and refuses a negative one, so the moment given must not lie in the
  // past. Both days are followed after each jump, as the deeds turn at 04:00 and the recharge at
  // midnight.
  const auto goTo = [&](std::int64_t millis) {
    world.advance(millis - world.nowMillis());
    followDeedsDay(*visit);
    followRechargeDay(*visit);
  };
  const auto nextDay = [&](int days = 1) { goTo(calendarDayStartMillis(world, days)); };
  int told = -1;
  rpc->handle_InitActivitys(owner, [&](const RecordList<ActivityGroupDB>& groups) {
    for (const auto& group : groups)
      if (group->groupId == goldBack) told = group->iVal1.value();
  });
  const auto rechargedToday = [&] {
    // Forgets the earlier value, so that a list without the group would show as -1.
    told = -1;
    tellActivities(*visit);
    flush();
    return told;
  };
  // Starts at a midnight, so that the next 04:00 falls within the same calendar day. The two
  // recharges, of 4 at 03:59 and 3 at 04:00, then lie in different play days but one calendar day.
  nextDay();
  goTo(playDayStartMillis(world, 1) - 60'000);
  countDeed(*visit, Deed::GoldRecharged, 4);
  goTo(playDayStartMillis(world, 1));
  countDeed(*visit, Deed::GoldRecharged, 3);
  EXPECT_THAT(mails, testing::IsEmpty()) << "the calendar day has not ended at 04:00";
  EXPECT_EQ(rechargedToday(), 7);
  // At 23:59 the mail has still not come.
  goTo(calendarDayStartMillis(world, 1) - 60'000);
  EXPECT_THAT(mails, testing::IsEmpty());
  nextDay();
  EXPECT_EQ(rechargedToday(), 0);
  ASSERT_EQ(mails.size(), 1U);
  EXPECT_EQ(mails[0]->Subject, "Gold Back");
  ASSERT_EQ(mails[0]->Resources.size(), 1U);
  EXPECT_EQ(mails[0]->Resources[0]->Type, Enums::eResourceType_Gold);
  // Half of 7, rounded down.
  EXPECT_EQ(mails[0]->Resources[0]->Num, 3);
  EXPECT_EQ(mails[0]->ArriveTime, world.now());
  nextDay();
  EXPECT_EQ(mails.size(), 1U) << "a day without a recharge";

  countDeed(*visit, Deed::GoldRecharged, 60);
  // Taken before the jump, since the function reckons from the world's present day.
  const auto midnight = static_cast<int>(calendarDayStartMillis(world, 1) / 1000);
  nextDay(3);
  ASSERT_EQ(mails.size(), 2U);
  EXPECT_EQ(mails[1]->Resources[0]->Num, 30);
  EXPECT_EQ(mails[1]->ArriveTime, midnight) << "it came at the midnight, days before the player";
  nextDay();
  EXPECT_EQ(mails.size(), 2U);

  // The half is rounded down to 0, and no empty mail is sent.
  countDeed(*visit, Deed::GoldRecharged, 1);
  nextDay();
  EXPECT_EQ(mails.size(), 2U) << "half of 1 is nothing";
  countDeed(*visit, Deed::GoldRecharged, 40);
  // The removal holds for a play day, so it is set only after the turn at 04:00 and still stands
  // at the midnight that follows. Without it, the 40 gold would bring a mail of 20.
  goTo(playDayStartMillis(world, 1));
  deeds().groupsRemoved[goldBack] = 1;
  nextDay();
  EXPECT_EQ(mails.size(), 2U) << "the group was taken away for the play day";
}

// A pack's bonus, and the double of a first purchase, are a present: the player gets them, but the
// gold recharged that gold back counts is the pack's own.
TEST_F(DeedsTest, GoldBackCountsThePacksGoldWithoutItsBonusOrTheFirstPurchasesDouble) {
  constexpr int goldBack = 2;
  sheets.add<SheetActivityGroupData>({{.GroupId = goldBack, .GroupName = "Gold Back", .Type = 7}});
  std::vector<int> told;
  rpc->handle_UpdateActivitGroupVals(owner, [&](int group, int value) {
    if (group == goldBack) told.push_back(value);
  });
  const int before = player().Gold;
  // A first 1280 pack that doubles, then a 620 pack with its 80 of bonus.
  ASSERT_TRUE(creditPurchase(*visit, 4, "order-1"));
  ASSERT_TRUE(creditPurchase(*visit, 3, "order-2"));
  flush();
  // The player receives 2 * 1280 = 2560 for the first pack and 620 + 80 = 700 for the second.
  EXPECT_EQ(player().Gold, before + 2560 + 700);
  // The count told is the running sum of the packs' own gold: 1280, then 1280 + 620 = 1900.
  EXPECT_THAT(told, testing::ElementsAre(1280, 1900));
}

TEST_F(DeedsTest, TheVipPurseOfTheLevelIsGivenOnceAPlayDayAndToldInTheGroup) {
  constexpr int patrons = 11;
  constexpr int vipLevelTarget = 3;
  sheets.add<SheetActivityGroupData>({{.GroupId = patrons, .Type = 8}});
  sheets.add<SheetActivitysData>({{.ID = 1101, .GroupId = patrons, .RewardId = 901},
                                  {.ID = 1102, .GroupId = patrons, .RewardId = 902}});
  // Each purse is tied to a VIP level by its target: 1000 silver at level 1, 2000 at level 2.
  sheets.add<SheetActivityTargetData>({{.ID = 1101, .TargetType = vipLevelTarget, .TargetNum = 1},
                                       {.ID = 1102, .TargetType = vipLevelTarget, .TargetNum = 2}});
  sheets.add<SheetRewardData>({{.ID = 901, .rewardType = 1, .RewardNum = 1000},
                               {.ID = 902, .rewardType = 1, .RewardNum = 2000}});
  std::vector<std::string> told;
  rpc->handle_InitActivitys(owner, [&](const RecordList<ActivityGroupDB>& groups) {
    for (const auto& group : groups) {
      if (group->groupId == patrons)
        told.push_back(fmt::format("{} {}", group->iVal1.value(), group->Acitivitys.size()));
    }
  });
  const auto claim = [&](int groupId) {
    int answer = 99;
    rpc->GetActivityExpireGroupReward(groupId).callback(owner,
                                                        [&](int result) { answer = result; });
    flush();
    return answer;
  };
  EXPECT_EQ(claim(patrons), -1);  // no purse at VIP 0
  player().VipLevel = 2;
  const int silver = player().Money;
  EXPECT_EQ(claim(1), -1);  // a group of goals
  EXPECT_EQ(claim(patrons), 0);
  // At VIP 2 both targets are met, but only the purse of the level itself is given: 2000, not
  // 3000.
  EXPECT_EQ(player().Money, silver + 2000);
  // A second claim on the same play day has its own code, -2, apart from the -1 for no purse at
  // all.
  EXPECT_EQ(claim(patrons), -2);
  EXPECT_EQ(player().Money, silver + 2000);
  tellActivities(*visit);
  flush();

  // The test does not follow the day itself here; the claim below has to notice the new one.
  world.clockOffsetMillis += 24LL * 3600 * 1000;
  EXPECT_EQ(claim(patrons), 0);
  // The first text comes from `tellActivities` after the claim, where 1 means taken today. The
  // second arrives with the next day's claim and says 0, as the new day had made the purse free
  // again. The 0 at the end of both is the number of activities listed: the group is told without
  // its two purses.
  EXPECT_THAT(told, testing::ElementsAre("1 0", "0 0"));
}

}  // namespace
}  // namespace pelor::sandbox
