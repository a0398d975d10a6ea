/*
 * Checks the list of timed events that the various activity pushes fill, and the login reward that
 * is claimed through a request. Each push adds, replaces or removes an entry of its own type, and
 * the list is read again after the clock moves, because its content depends on the time. Entries
 * are compared by type number in list order. The last tests cover claims that fail, heroes given
 * as a reward and pushes that carry no record.
 */
#include <fmt/core.h>

#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/InvestInfoDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "tests/game/model/hub/HubTest.h"

namespace pelor::test {
namespace {

class TimedEventsTest : public HubTest {
 protected:
  // Asks the model for the list on every call, so entries that started or ended since the last
  // reading are taken into account.
  std::vector<int> listedTypes() const {
    std::vector<int> types;
    for (const auto& entry : data()->activityList()) {
      types.push_back(refCast<WonderfulEntry>(entry)->type);
    }
    return types;
  }

  // The record types name their period fields differently, so the caller passes pointers to the
  // two members to fill.
  template <class T>
  Ref<T> running(WireInt T::* from, WireInt T::* to) const {
    return record<T>([&](T& made) {
      made.*from = start;
      made.*to = end;
    });
  }

  // Both are fixed once, when the fixture is built. They do not move with the test clock, so the
  // period runs from 10 seconds before to 100 seconds after that moment.
  const int start = now() - 10;
  const int end = now() + 100;
};

TEST_F(TimedEventsTest, EachSourceListsItsPeriodAndDelay) {
  const auto gift =
      running<WeekMonthGiftDB>(&WeekMonthGiftDB::start_time, &WeekMonthGiftDB::end_time);
  gift->Title = "T";
  push().UpdateLimitGambleInfo(end, end + 5, {}, {}, "T", "C");
  push().UpdateTurntableInfo(start, end, end + 7, 0, 0, "T", "C", {}, {}, 0, 0);
  // The one gift record is sent for three kinds, which become entry types 13, 14 and 15. The last
  // of them carries no title.
  for (const int type : {0, 1, 2}) push().UpdateWeekMonthGiftInfo(type, gift);
  push().UpdateInvestInfo(
      running<InvestInfoDB>(&InvestInfoDB::start_time, &InvestInfoDB::end_time));
  push().UpdateBannerActivitysInfo(start, end, "T", "C");
  push().UpdateBoxGachaInfo(start, end, {}, 0, {});
  push().UpdateMultipleVipExpInfo(start, end, "T", "C");
  push().UpdateTradingGachaInfo(
      running<TradingGachaDB>(&TradingGachaDB::StartTime, &TradingGachaDB::EndTime), {});
  server.pushShort(PushId::UpdateGamblePro, start, end, std::string("T"), std::string("C"));
  push().UpdateLinkUrlInfo(start, end, "http://x", "fr|world|de|world|T|world|ru", "C");
  push().UpdateVipRechargeInfo(start, end, {});
  push().UpdateActivityBackInfo(
      running<ActivityBackDB>(&ActivityBackDB::StartTime, &ActivityBackDB::EndTime), 1, 0);

  Lines entries;
  for (const auto& entry : data()->activityList()) {
    const auto guide = refCast<WonderfulGuideDB>(entry);
    // The push for type 10 has no start time, so its entry starts at 0.
    EXPECT_EQ(guide->startTime, guide->type == 10 ? 0 : start);
    EXPECT_EQ(guide->endTime, end);
    entries.push_back(fmt::format("{}+{} {}{}{}", guide->type, guide->delayTime, guide->title(),
                                  guide->content(), guide->data.as<std::string>()));
  }
  // The number after the plus is the delay past the end. Types 10 and 12 were sent with times 5
  // and 7 seconds after it, type 19 gets a full day of 86400, and type 23 gets 110, the length of
  // the period from -10 to +100.
  EXPECT_THAT(entries, ElementsAre("10+5 TC", "12+7 TC", "13+0 T", "14+0 T", "15+0 ", "16+0 TC",
                                   "17+0 ", "18+0 TC", "19+86400 ", "20+0 TC", "21+0 TChttp://x",
                                   "22+0 ", "23+110 "));
}

TEST_F(TimedEventsTest, AReplacedEntryMovesToTheEndAndAnEndedOneIsRemoved) {
  push().UpdateBannerActivitysInfo(start, end, "", "");
  push().UpdateVipRechargeInfo(start, end, {});
  push().UpdateArenaActivity(3, start, end, {});
  // The banner was first in the list. Sending it again drops the old entry and appends a new one,
  // so 16, 22, 7 becomes 22, 7, 16.
  push().UpdateBannerActivitysInfo(start, end, "", "");
  EXPECT_THAT(listedTypes(), ElementsAre(22, 7, 16));

  EventLog events(data(), {GameEvent::ACTIVITY_UPDATE});
  // An end equal to the present moment already counts as over when it is pushed. The arena push
  // that carries only its type removes that entry too, and each removal raises one event.
  push().UpdateVipRechargeInfo(start, now(), {});
  server.pushShort(PushId::UpdateArenaActivity, 3);
  EXPECT_THAT(listedTypes(), ElementsAre(16));
  EXPECT_EQ(events.take().size(), 2u);
}

TEST_F(TimedEventsTest, AnEntryShowsFromItsStartSecondToTheMomentOfItsEnd) {
  // Starts in one second, ends in two and stays listed until three, so the delay is one second.
  push().UpdateTurntableInfo(now() + 1, now() + 2, now() + 3, 0, 0, "", "", {}, {}, 0, 0);
  advance(0.5);
  EXPECT_THAT(listedTypes(), IsEmpty());
  advance(0.5);
  EXPECT_THAT(listedTypes(), ElementsAre(12));
  // This is exactly the third second, the end plus the delay, and the entry is still listed. A
  // quarter of a second later it is gone.
  advance(2);
  EXPECT_THAT(listedTypes(), ElementsAre(12));
  advance(0.25);
  EXPECT_THAT(listedTypes(), IsEmpty());
}

TEST_F(TimedEventsTest, TheDiscountShopKeepsItsPlace) {
  const auto shop = running<DiscountShopDB>(&DiscountShopDB::StartTime, &DiscountShopDB::EndTime);
  push().UpdateDiscountShopInfo(shop);
  push().UpdateBannerActivitysInfo(start, end, "", "");
  shop->Title = "Sale";
  // Unlike the banner, which moves to the end when it is sent again, the shop is updated where it
  // stands and stays ahead of 16 with its new title.
  push().UpdateDiscountShopInfo(shop);
  EXPECT_THAT(listedTypes(), ElementsAre(11, 16));
  EXPECT_EQ(refCast<WonderfulGuideDB>(data()->activityList().at(0))->title(), "Sale");

  push().ClearDiscountShopInfo();
  EXPECT_THAT(listedTypes(), ElementsAre(16));
}

TEST_F(TimedEventsTest, TenDrawsCountTowardsAFreeOne) {
  // No gamble activity has been pushed yet, so this call has nothing to count on and must not
  // fail.
  data()->setGamebleParterTenTime(false);
  struct Case {
    int target, freeDraws;
    bool isFree;
    int counted;
  };
  for (const Case& test :
       {Case{10, 0, false, 0}, {10, 0, true, 9}, {10, 1, false, 10}, {0, 0, false, 0}}) {
    push().UpdateGambleActivity(test.target, start, end, 9);
    player()->GambleFreeGoldTimes = test.freeDraws;
    data()->setGamebleParterTenTime(test.isFree);
    ASSERT_THAT(listedTypes(), ElementsAre(6));
    EXPECT_EQ(refCast<WonderfulDB>(data()->activityList()[0])->currentNum, test.counted);
  }
}

TEST_F(TimedEventsTest, TheLoginRewardIsClaimedOnceADay) {
  sheets.add<SheetLoginRewardData>({{.ID = 3, .ResType = 2, .ResNum = 50}});
  // Two days are already claimed, so the next claim is for day 3, the only one with a row.
  push().UpdateLoginRewardInfo(end, 2, 0);
  data()->getLoginReward();
  // A reply of -1 is a refusal. The state stays at 0, so the same day can be claimed again.
  server.take<request::GetLoginReward>().reply(-1);
  EXPECT_EQ(data()->sevenLoginGetState(), 0);

  data()->getLoginReward();
  server.take<request::GetLoginReward>().reply(0);
  EXPECT_THAT(host->takeShown(), ElementsAre("rewards SevenLoginMsg"));
  EXPECT_THAT(each(host->lastRewards, &ResourceDB::Num), ElementsAre(50));
  EXPECT_EQ(data()->sevenLoginGetDay(), 3);
  // The day counts as claimed now, and a further call stops before it sends a request.
  data()->getLoginReward();
  EXPECT_THAT(server.requests(), IsEmpty());

  // The next claim is for day 4, which has no row. Looking up its reward raises the expected
  // fault, but the claim is already marked as done.
  push().UpdateLoginRewardInfo(end, 3, 0);
  data()->getLoginReward();
  ExpectedFaults faults("SheetLoginRewardData");
  server.take<request::GetLoginReward>().reply(0);
  EXPECT_EQ(data()->sevenLoginGetState(), 1);
}

// The reply names no reward: a day's hero is shown as the soul stones it became (a count below 0)
// when he was owned as the claim went out, and as a new hero when the claim brought him.
TEST_F(TimedEventsTest, TheLoginRewardsHeroAlreadyOwnedIsShownAsItsSoulStones) {
  sheets.add<SheetLoginRewardData>({{.ID = 1, .ResType = 3, .ResId = 107, .ResNum = 1},
                                    {.ID = 2, .ResType = 3, .ResId = 106, .ResNum = 1}});
  sheets.add<SheetRoleData>({{.ID = 106, .PropType = 1}, {.ID = 107, .PropType = 1}});
  sheets.add<SheetPartnerInfoData>({{.RoleId = 106}, {.RoleId = 107}});
  sheets.add(SheetRolePropTypeData{.ID = 1});
  sheets.add(SheetPartnerStarLevelInfoData{.StarLevel = 0});
  const auto hero = [](int id) { return Role::RoleDB(id, 1, 1, 0, 0); };
  push().AddPartner(hero(106));
  push().UpdateLoginRewardInfo(end, 0, 0);
  data()->getLoginReward();
  // Hero 107 arrives between the request and its reply. If ownership were read when the reply
  // comes, he would wrongly count as owned before and be shown as soul stones.
  push().AddPartner(hero(107));
  server.take<request::GetLoginReward>().reply(0);
  EXPECT_THAT(each(host->lastRewards, &ResourceDB::Num), ElementsAre(1));
  // The hero is revealed over the rewards pop-up, which stays for the player to close after.
  EXPECT_THAT(host->takeShown(), ElementsAre("rewards SevenLoginMsg", "hero 107 gained"));

  // One day is claimed, so this is day 2 with hero 106, who was added before the claim. His count
  // is therefore -1, yet he is still revealed after the rewards.
  push().UpdateLoginRewardInfo(end, 1, 0);
  data()->getLoginReward();
  server.take<request::GetLoginReward>().reply(0);
  EXPECT_THAT(each(host->lastRewards, &ResourceDB::Num), ElementsAre(-1));
  EXPECT_THAT(host->takeShown(), ElementsAre("rewards SevenLoginMsg", "hero 106 gained"));
}

TEST_F(TimedEventsTest, APushWithoutItsRecordChangesNothing) {
  // Valid records go in first, so the checks at the end can tell that the null pushes did not
  // replace them.
  push().UpdateActivityBackInfo(make<ActivityBackDB>(), 0, 0);
  push().UpdateInvestInfo(make<InvestInfoDB>());
  push().UpdateTradingGachaInfo(make<TradingGachaDB>(), {});
  push().UpdateWeekMonthGiftInfo(0, make<WeekMonthGiftDB>());

  ExpectedFaults faults;
  // The flags of 1 sent along with the null record must be ignored too, so the return state keeps
  // the 0 from the first push.
  push().UpdateActivityBackInfo(nullptr, 1, 1);
  push().UpdateInvestInfo(nullptr);
  push().UpdateTradingGachaInfo(nullptr, {});
  push().UpdateWeekMonthGiftInfo(0, nullptr);
  EXPECT_TRUE(data()->playerReturnInfo() && data()->investInfo() && data()->tradingGachaInfo &&
              data()->weekGift());
  EXPECT_FALSE(data()->playerReturnState);
}

}  // namespace
}  // namespace pelor::test
