/*
 * Checks the activity manager and the timed event list: which rewards can be claimed, what a claim
 * shows, which offers are open, and which entries count as new. A test fills sheets, sends server
 * pushes, moves the clock and then looks at the manager, the event log and what the host was told
 * to show. Claims are requests, so their effects appear only once the test has taken the request
 * and replied. Reading the log or the shown lines with a take call empties them, which is why some
 * tests take and ignore early output.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Config.h"
#include "game/data/GameEvent.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetActivityTargetData.h"
#include "game/data/sheets/SheetActivitysData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/activities/TimedEvents.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/model/host/Notices.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ActivityTargetDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

/// A group with one activity, whose id is ten times the group's, and one target of type 1.
Ref<ActivityGroupDB> group(int id) {
  // The null activity beside the real one is deliberate: the groups that use this helper also show
  // that gaps in a server list are tolerated.
  const auto activity = make<ActivityDB>();
  activity->Id = id * 10;
  activity->Targets = {record<ActivityTargetDB>([](auto& it) { it.Type = 1; })};
  return record<ActivityGroupDB>(
      [&](auto& it) { it.groupId = id, it.Acitivitys = {activity, nullptr}; });
}

class ActivityManagerTest : public testing::Test, public TestModel {
 protected:
  // Member initialisers run before this body, so the manager is fetched and the log is listening
  // before the game is entered.
  ActivityManagerTest() { enter(); }

  /// The ids of the groups, negated for those with nothing to claim.
  std::vector<int> claimable() const {
    std::vector<int> ids;
    for (const auto& it : activities->wonderfulGroups()) {
      ids.push_back(it->canGetReward ? it->groupId : -it->groupId);
    }
    return ids;
  }

  // Must stay above the event log, which is constructed from it.
  Ref<ActivityManager> activities = Global::activityMgr();
  EventLog events{activities,
                  {GameEvent::Activity_OnlineRewardUpdated, GameEvent::Activity_OnlineRewardValid,
                   GameEvent::UPDATA_FIRSTRECHANGE}};
};

TEST_F(ActivityManagerTest, DecidesWhatCanBeClaimed) {
  sheets.add<SheetActivitysData>({{.ID = 20, .GroupId = 2}, {.ID = 30, .GroupId = 3}});
  sheets.add(SheetActivityTargetData{.ID = 20, .TargetType = 1, .TargetNum = 5});
  server.push().InitActivitys({group(11), nullptr, group(3), group(2)});
  server.push().AddActivity(group(1));
  // InitActivitys drops the null group and sorts by id, while AddActivity puts its group at the
  // end. Nothing can be claimed yet: no target has progress and the player has no VIP level for
  // group 11.
  EXPECT_EQ(claimable(), (std::vector{-2, -3, -11, -1}));

  // Activity 10 has no row, and the target of activity 30 has none.
  player()->VipLevel = 1;
  // Progress 6 reaches the 5 that activity 20 asks for, so group 2 turns positive. The reset of
  // activity 10 also brings the check in which group 11 sees the new VIP level.
  for (const int id : {10, 20, 30}) server.push().UpdateActivityTargets(id, 1, 6);
  server.push().ResetActivityState(10);
  EXPECT_EQ(claimable(), (std::vector{2, -3, 11, -1}));

  const auto activity = activities->wonderfulGroups()[0]->Acitivitys[0];
  // Progress that falls back to 0 does not take away a reward that could already be claimed; only
  // a reset does.
  server.push().UpdateActivityTargets(20, 1, 0);
  EXPECT_EQ(activity->State, ActivityManager::Claimable);
  server.push().ResetActivityState(20);
  EXPECT_EQ(activity->State, ActivityManager::Unfinished);
  // Removing a group also sorts the rest again, so group 1 moves from the end to the front.
  server.push().RemoveActivity(3);
  EXPECT_EQ(claimable(), (std::vector{-1, -2, 11}));
}

TEST_F(ActivityManagerTest, TimesAndClaimsTheOnlineReward) {
  sheets.add(SheetOnlineRewardData{.ID = 1, .ResType = 7, .ResId = 30, .ResNum = 2});
  sheets.add(SheetItemData{.ID = 30, .Name = "Potion"});
  // The push reports Updated at once, and Valid follows when the 60 seconds are full: not at 59,
  // but at exactly 60.
  server.push().UpdateOnlineReward(1, now() + 60);
  advance(59);
  EXPECT_EQ(events.take(), Lines{"ActivityOnlineRewardUpdated"});
  advance(1);
  EXPECT_EQ(events.take(), Lines{"ActivityOnlineRewardValid"});

  host->currentWindow = WindowIds::WINDOW_ONLINEREWARD_LAYER;
  activities->getOnlineReward();
  // The reply carries the result, where 0 is success, then the next reward's number and its time.
  // The toast starts with Gain2 because an unset text is its own key, and Potion, of the lowest
  // quality, gets no colour markup.
  server.take<request::GetOnlineReward>().reply(0, 2, now() + 60);
  EXPECT_EQ(host->takeShown(), (Lines{"toast 00ff00 Gain2Potion ×2", "close window"}));
  EXPECT_EQ(activities->OnlineRewardId(), 2);
  // The reply had set the next reward for 60 seconds later. After renewManagers that time passes
  // without a Valid event, so the former manager's timer no longer fires; the one Updated comes
  // from the reply.
  renewManagers();
  advance(60);
  EXPECT_EQ(events.take(), Lines{"ActivityOnlineRewardUpdated"});
}

// A reward of a quality above the lowest is named in its colour, in the size of the toast's words.
TEST_F(ActivityManagerTest, TheOnlineRewardsToastNamesAFineRewardInItsColourAndInOneSize) {
  sheets.add(SheetOnlineRewardData{.ID = 1, .ResType = 7, .ResId = 31, .ResNum = 3});
  sheets.add(SheetItemData{.ID = 31, .Name = "Elixir", .Quality = 3});
  // The reward is due at once, so no time has to pass before the claim. Lines shown up to here are
  // discarded.
  server.push().UpdateOnlineReward(1, now());
  host->takeShown();
  activities->getOnlineReward();
  server.take<request::GetOnlineReward>().reply(0, 2, now() + 60);
  // The colour is formatted with {:x}, without leading zeros, to agree with the game's own markup.
  const std::string name = fmt::format("<font color='#{:x}' size='{}'>Elixir ×3</font>",
                                       Common::ItemColor(3), Notices::textSize);
  EXPECT_THAT(host->takeShown(), testing::Contains("toast 00ff00 Gain2" + name));
}

TEST_F(ActivityManagerTest, ClaimsTheFirstRechargeGift) {
  host->currentWindow = WindowIds::WINDOW_FIRST_RECHARGE_LAYER;
  server.push().UpdateFirstRechargeInfo(1);
  // The first reply is a refusal, although it carries the same rewards as the second. The count
  // must still be 1 when the next round begins, and the lines checked after the loop appear once,
  // not twice.
  for (const int result : {1, 0}) {
    EXPECT_EQ(activities->firstRechargeNum(), 1);
    activities->getFirstRechargeInfo();
    server.take<request::GetFirstRechargeReward>().reply(
        result, {ResourceDB::create(2, 50), ResourceDB::create(3, 1, 8)});
  }
  // After a successful claim the count is -1, which sets a gift already taken apart from one still
  // waiting.
  EXPECT_EQ(activities->firstRechargeNum(), -1);
  EXPECT_EQ(host->takeShown(),
            (Lines{"rewards FirstChargeReward", "close window", "hero 8 gained"}));
  EXPECT_EQ(events.take(), Lines(3, "updata_firstRecharge"));
}

TEST_F(ActivityManagerTest, ALateClaimLeavesTheWindowThatThePlayerHasGoneOnTo) {
  sheets.add<SheetOnlineRewardData>({{.ID = 1, .ResType = 7, .ResId = 30, .ResNum = 2},
                                     {.ID = 2, .ResType = 7, .ResId = 31, .ResNum = 1}});
  sheets.add<SheetItemData>({{.ID = 30, .Name = "Potion"}, {.ID = 31, .Name = "Elixir"}});
  server.push().UpdateOnlineReward(1, now());
  server.push().UpdateFirstRechargeInfo(1);
  host->takeShown();
  // Another window is open when the answers arrive. Closing whatever window is current would shut
  // this one, so both claims must compare it with their own window first.
  host->currentWindow = WindowIds::WINDOW_LEVELLAYER;
  activities->getOnlineReward();
  // News of another step before the answer: the toast still names the step claimed.
  server.push().UpdateOnlineReward(2, now());
  server.take<request::GetOnlineReward>().reply(0, 2, now() + 60);
  activities->getFirstRechargeInfo();
  server.take<request::GetFirstRechargeReward>().reply(0, {});
  const auto shown = host->takeShown();
  EXPECT_THAT(shown, testing::Contains("toast 00ff00 Gain2Potion ×2"));
  for (const auto& line : shown) EXPECT_NE(line, "close window");
  // The missing close command must not mean that the answers were ignored: the reward number and
  // the recharge state still move on.
  EXPECT_EQ(activities->OnlineRewardId(), 2);
  EXPECT_EQ(activities->firstRechargeNum(), -1);
}

TEST_F(ActivityManagerTest, OffersAndTheRankingFollowTheClock) {
  const auto offers = make<PushRechargeDB>();
  offers->StartTime = now() + 1;
  offers->EndTime = now() + 5;
  // Each triple is GoodsId, MaxLevel and LimitTimes. The expected offer, 2, 10, 1, is neither the
  // first nor the one with the largest GoodsId, so a choice by position or by goods alone would
  // fail.
  for (const auto& [goods, maxLevel, limit] :
       {std::tuple{1, 1, 1}, {2, 10, 1}, {2, 1, 2}, {3, 9, 1}, {4, 1, 0}}) {
    // emplace_back may move the elements on the next round, so this reference is used only within
    // its own.
    const auto& offer = offers->Info.emplace_back(make<PushRechargeInfoDB>());
    std::tie(offer->GoodsId, offer->MaxLevel, offer->LimitTimes) = std::tie(goods, maxLevel, limit);
  }
  server.push().UpdatePushRechargeInfo(offers);
  server.push().UpdateSpanRankInfo(now(), now() + 2, {}, {}, 3, {});
  // The offers start one second from now and are still closed. The ranking starts at this very
  // second and is not open yet either.
  EXPECT_FALSE(activities->pushRecharge());
  EXPECT_EQ(activities->isOpenSpanRank(), -1);

  advance(1);
  // One second later the clock equals StartTime, and that already counts as open for offers.
  EXPECT_EQ(activities->pushRecharge(), activities->pushRechargeInfo()->Info[1]);
  advance(86400);
  // The ranking's end is its start plus 2, but it stays available for a day more. This is start
  // plus 86401 and still answers 3; one second later, exactly a day after the end, it is -1.
  EXPECT_EQ(activities->isOpenSpanRank(), 3);
  advance(1);
  EXPECT_EQ(activities->isOpenSpanRank(), -1);
}

TEST_F(ActivityManagerTest, OrdersAndNamesTimedEvents) {
  sheets.add(SheetDailyQuestData{.ID = 4, .CounterType = 14});
  const auto event = [](int type, int start) {
    return record<WonderfulGuideDB>([&](auto& it) { it.type = type, it.startTime = start; });
  };
  const auto quest = [](int id, int start, int goal) {
    return record<DailyQuestDB>(
        [&](auto& it) { it.id = id, it.startTime = start, it.targetNum = goal; });
  };
  const auto discount = [](int action) {
    return make<WonderfulDiscountDB>(
        record<DiscountActionDB>([&](auto& it) { it.ActionId = action, it.StartTime = 9; }));
  };
  // The entries are deliberately mixed, and the comparison below names them by index. Entry 5 is a
  // quest without a sheet row and entry 8 an action outside the known kinds.
  const std::vector<Ref<Object>> in = {discount(6),    quest(4, 1, 1), event(12, 1),
                                       quest(4, 2, 9), event(12, 2),   quest(5, 1, 1),
                                       quest(4, 2, 3), event(16, 1),   discount(20)};
  // Kinds are kept together, and within a kind the later start comes first: entry 4 before 2.
  // Quests with equal starts go by the smaller goal, so entry 6 with goal 3 precedes entry 3 with
  // goal 9. The two entries that cannot be placed go last.
  EXPECT_EQ(TimedEvents::inDisplayOrder(in),
            (std::vector{in[7], in[4], in[2], in[6], in[3], in[1], in[0], in[5], in[8]}));
  // A key begins with the start time, 9 for the discounts and 1 for the quest, and a discount's
  // key ends in its ActionId, 6 or 20. A repeat of the same event at another time therefore has a
  // new key.
  EXPECT_EQ(TimedEvents::getNewkey(in[0]), "9356");
  EXPECT_EQ(TimedEvents::getNewkey(in[1]), "114");
  EXPECT_EQ(TimedEvents::getNewkey(in[8]), "93020");
}

TEST_F(ActivityManagerTest, TheDiscountShopIsANewEventUntilItIsSeenOrEnds) {
  sheets.add(SheetActivityConfigData{.Type = Config::DiscountShop});
  const auto shop = Global::discountMgr();
  EXPECT_TRUE(shop->shopClose() && !activities->isWonderful());
  player()->RechargeDays = {1, 0, 1, 2};
  server.push().UpdateDiscountShopInfo(
      record<DiscountShopDB>([&](auto& it) { it.StartTime = 77, it.EndTime = now() + 5; }));
  EXPECT_TRUE(!shop->shopClose() && activities->isWonderful());
  // The key starts with the shop's StartTime of 77. Once the host has it among the seen events,
  // the open shop is no longer news.
  host->seenEvents = {"77511"};
  EXPECT_FALSE(activities->isWonderful());
  // The days 1, 0, 1, 2 give a total of 2, not their sum of 4 and not the 3 that are above zero.
  // Day 7 lies outside the list and reads as 0.
  EXPECT_EQ(shop->totalRechargeDays(), 2);
  EXPECT_EQ(shop->getstateByDay(7), 0);

  // Six seconds pass an end that was five away. The shop closes by the clock alone and its info
  // becomes blank, before any push says so.
  advance(6);
  EXPECT_TRUE(shop->shopClose());
  EXPECT_EQ(shop->info()->StartTime, 0);
  server.push().ClearDiscountShopInfo();
  EXPECT_EQ(shop->totalRechargeDays(), 0);
  EXPECT_TRUE(activities->getWonderfulData().empty());
}

TEST_F(ActivityManagerTest, EntriesThatTheListCannotShowAreNeitherListedNorNew) {
  sheets.add(SheetDailyQuestData{.ID = 4, .CounterType = 12});
  sheets.add(SheetActivityConfigData{.Type = Config::ActvityDiscount_Shop});
  const auto quest = [&](int id) {
    return record<DailyQuestDB>([&](auto& it) {
      it.id = id, it.startTime = now() - 1, it.endTime = now() + 60, it.targetNum = 1;
    });
  };
  const auto action = [&](int id) {
    return record<DiscountActionDB>(
        [&](auto& it) { it.ActionId = id, it.StartTime = now() - 1, it.ExpireTime = now() + 60; });
  };
  // A quest that the sheet lacks, and an action outside the list's kinds.
  server.push().UpdateDailyQuestByBackground({quest(99)});
  server.push().UpdateDiscountActions({action(20)});
  // Shows that the pushes did arrive, so the empty list below comes from leaving entries out and
  // not from having none. Their times span the present, so the clock is not the reason either.
  EXPECT_FALSE(Global::dataMgr()->activityList().empty());
  EXPECT_TRUE(activities->getWonderfulData().empty());
  EXPECT_FALSE(activities->isWonderful());

  server.push().UpdateDailyQuestByBackground({quest(4), quest(99)});
  server.push().UpdateDiscountActions({action(6), action(20)});
  // Four entries were sent, and the two without a place in the list, quest 99 and action 20, are
  // missing from it.
  ASSERT_EQ(activities->getWonderfulData().size(), 2U);
  EXPECT_TRUE(activities->isWonderful());
}

TEST_F(ActivityManagerTest, AGroupOfTwoCounterTypesIsSeenOnceItsRowsQuestsAreSeen) {
  // The group's row is its first quest; the quest of the other counter type has no row.
  sheets.add<SheetDailyQuestData>({{.ID = 1, .CounterType = 12, .CounterGroup = 1},
                                   {.ID = 2, .CounterType = 12, .CounterGroup = 1},
                                   {.ID = 3, .CounterType = 13, .CounterGroup = 1}});
  const auto quest = [&](int id) {
    return record<DailyQuestDB>([&](auto& it) {
      it.id = id, it.startTime = now() - 1, it.endTime = now() + 60, it.targetNum = 1;
    });
  };
  server.push().UpdateDailyQuestByBackground({quest(1), quest(2), quest(3)});
  const auto merged = activities->getWonderfulData();
  ASSERT_EQ(merged.size(), 3U);
  // The data keeps all three quests, but only the first becomes a row. Opening that row marks the
  // first two as seen, as they share counter type 12.
  EXPECT_EQ(TimedEvents::listedEntries(merged), std::vector{merged[0]});
  EXPECT_EQ(TimedEvents::seenWith(merged[0], merged), (std::vector{merged[0], merged[1]}));
  EXPECT_TRUE(activities->isWonderful());
  // Having seen only the quest without a row changes nothing, because the two quests behind the
  // row are still new.
  host->seenEvents = {TimedEvents::getNewkey(merged[2])};
  EXPECT_TRUE(activities->isWonderful());
  // Quest 3 is now the only unseen one. It must not keep the attention mark on, since no row in
  // the list would let the player clear it.
  host->seenEvents = {TimedEvents::getNewkey(merged[0]), TimedEvents::getNewkey(merged[1])};
  EXPECT_FALSE(activities->isWonderful());
}

// A finished limited summons stays listed for a day while its results show: unseen, it asks for
// no attention once it is over.
TEST_F(ActivityManagerTest, AnEntryThatIsOverIsNewsNoLonger) {
  sheets.add(SheetActivityConfigData{.Type = Config::LimitTimeActivity});
  server.push().UpdateLimitGambleInfo(static_cast<int>(now()) + 5, static_cast<int>(now()) + 3600,
                                      {}, {}, "Eclipse summons", "");
  ASSERT_EQ(activities->getWonderfulData().size(), 1U);
  EXPECT_FALSE(TimedEvents::hasEnded(activities->getWonderfulData()[0], now()));
  EXPECT_TRUE(activities->isWonderful());
  // Six seconds go past the first time given, now plus 5, but not the second, now plus 3600. The
  // entry counts as ended by the first, and stays listed all the same.
  advance(6);
  ASSERT_EQ(activities->getWonderfulData().size(), 1U);
  EXPECT_TRUE(TimedEvents::hasEnded(activities->getWonderfulData()[0], now()));
  // No seen event was recorded in between, so it is the end alone that stops the entry from being
  // news.
  EXPECT_FALSE(activities->isWonderful());
}

}  // namespace
}  // namespace pelor::test
