/*
 * Checks the shop and payment side of the model: purchases under way, recharge rewards, gifts,
 * shop states, discounts, and the timed gambles. Tests push the records a server would send and
 * read the answers back through data(), player() or the activity manager, with the host recording
 * toasts and payment reports. Several answers depend on the test clock, so the order of pushes and
 * advances matters. Where screens may hold a record, the tests compare the record itself and not
 * just its values.
 */
#include "game/model/activities/ActivityManager.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/GiftInfoDB.h"
#include "game/records/GiftItemDB.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/RankRewardDB.h"
#include "game/records/RechargeDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "tests/game/model/hub/HubTest.h"

namespace pelor::test {
namespace {

using CommerceTest = HubTest;

Ref<MarketStateDB> shop(int type, int state) {
  return record<MarketStateDB>([=](auto& made) {
    made.Type = type;
    made.MarketState = state;
  });
}

Ref<DiscountActionDB> discount(int action, int percent, int start, int end) {
  return record<DiscountActionDB>([=](auto& made) {
    made.ActionId = action;
    made.Discount = percent;
    made.StartTime = start;
    made.ExpireTime = end;
  });
}

Ref<WeekMonthGiftStateDB> takenGift(int type, int target, int price) {
  return record<WeekMonthGiftStateDB>([=](auto& made) {
    made.type = type;
    made.target_num = target;
    made.cost_gold = price;
  });
}

TEST_F(CommerceTest, PurchasesAreUnderWayUntilTheyFailOrAnyIsCredited) {
  data()->saveNativeProId("gems");
  // The product does not match the one saved before it, so no order is counted.
  data()->updateNativeToOrderId("other", "1");
  EXPECT_EQ(data()->countOrders(), 0);
  EXPECT_FALSE(data()->isCloseAnim());

  data()->updateNativeToOrderId("gems", "1");
  data()->updateNativeToOrderId("A", "1");
  data()->removeOrder("1");
  data()->removeOrder("2");
  EXPECT_EQ(data()->countOrders(), 1);

  data()->saveNativeProId("gems");
  // No order 9 was registered, and its credit still makes isCloseAnim() true. Without goods the
  // success toast is shown, but there is no price to report.
  push().rechargeOrderId("9", nullptr);
  EXPECT_TRUE(data()->isCloseAnim());
  EXPECT_THAT(host->takeShown(), ElementsAre("toast ffffff RechargeSuccess"));
  EXPECT_THAT(host->takeReports(), IsEmpty());
}

TEST_F(CommerceTest, ACreditIsReportedAndUsesUpThePushedOffer) {
  const auto offers = make<PushRechargeDB>();
  offers->EndTime = now() + 100;
  offers->Info = {make<PushRechargeInfoDB>()};
  offers->Info[0]->GoodsId = 4;
  offers->Info[0]->LimitTimes = 2;
  push().UpdatePushRechargeInfo(offers);

  EventLog events(Global::activityMgr(), {GameEvent::Activity_UpdatePushRechargeInfo});
  const auto goods = make<RechargeDB>();
  // The goods have no GoodsId yet, so this credit is reported without touching the offer. The
  // second credit names product 4, uses up one of its two times and raises the event.
  goods->rmb = 499;
  goods->gold = 300;
  push().rechargeOrderId("8", goods);
  EXPECT_THAT(host->takeReports(), ElementsAre("charge 8 '' 499 cents 300 gold", "charged 8"));
  EXPECT_THAT(events.take(), IsEmpty());

  goods->GoodsId = 4;
  push().rechargeOrderId("9", goods);
  EXPECT_EQ(events.take().size(), 1u);
  EXPECT_EQ(Global::activityMgr()->pushRechargeInfo()->Info.at(0)->LimitTimes, 1);
}

TEST_F(CommerceTest, TheCalendarWaitsForARechargeAndThenOffersItsReward) {
  const auto state = [&] {
    return std::tuple(data()->currentDay(), data()->canRecharget(),
                      data()->canGetRewardRechargeSignIn());
  };
  // With 3 and 3 the calendar stands on day 4 and waits for a recharge. When the second number
  // moves one ahead, that recharge is made and the reward of day 4 is open.
  push().UpdateRechargeSignInTimes(3, 3, 0);
  EXPECT_EQ(state(), std::tuple(4, true, false));
  push().UpdateRechargeSignInTimes(3, 4, 0);
  EXPECT_EQ(state(), std::tuple(4, false, true));
  // Taking the reward closes both choices but keeps the day at 4; the calendar does not move on by
  // itself.
  data()->refeashRechargeSignInTimes();
  EXPECT_EQ(state(), std::tuple(4, false, false));
}

TEST_F(CommerceTest, APricedWeekGiftCountsAsTakenByItsPriceAlone) {
  push().UpdateWeekMonthStateInfo({takenGift(1, 500, 300), takenGift(1, 500, 0)});
  // Index 0 in this query stands for type 1 in the record. The price of 300 is enough for a match
  // although the target is 100 and not 500. The record with price 0 does not mark the free gift as
  // taken, even with an equal target.
  EXPECT_TRUE(data()->getWeekMonthGiftHaveGet(0, 100, 300));
  EXPECT_FALSE(data()->getWeekMonthGiftHaveGet(0, 500, 0));
  EXPECT_FALSE(data()->getWeekMonthGiftHaveGet(1, 100, 300));

  const auto gift = make<WeekMonthGiftDB>();
  for (const int target : {500, 1000}) {
    gift->resource.push_back(make<GiftInfoDB>());
    gift->resource.back()->target_num = target;
    gift->resource.back()->items = {make<GiftItemDB>()};
  }
  push().UpdateWeekMonthGiftInfo(1, gift);
  // The recharge count for index 0 is high enough, but no gifts were sent for it, so there is
  // nothing to get.
  push().UpdateWeekMonthRechargeNum(0, 1000);
  // 999 is already past the first target of 500, yet the answer stays false until the last target,
  // 1000, is reached exactly.
  push().UpdateWeekMonthRechargeNum(1, 999);
  EXPECT_FALSE(data()->getWeekMonthIsCanGet(0));
  EXPECT_FALSE(data()->getWeekMonthIsCanGet(1));
  push().UpdateWeekMonthRechargeNum(1, 1000);
  EXPECT_TRUE(data()->getWeekMonthIsCanGet(1));
}

TEST_F(CommerceTest, VipOfferProgressIsChangedInPlace) {
  push().UpdateVipRechargeProgress(makeIntInt(4, 0));
  // Holds the record itself, so the second push has to find it by its first value and change the
  // second, not append or replace.
  const auto pair = player()->VipRechargeProgress.at(0);
  push().UpdateVipRechargeProgress(makeIntInt(4, 1));
  EXPECT_THAT(player()->VipRechargeProgress, ElementsAre(pair));
  EXPECT_EQ(pair->iVal2, 1);
  push().ClearVipRechargeInfo();
  EXPECT_THAT(player()->VipRechargeProgress, IsEmpty());
}

TEST_F(CommerceTest, ShopsThatOpenForATimeAreToldOnce) {
  // A shop the server has not mentioned still gets a state, and the default depends on its type.
  EXPECT_EQ(data()->getShopStateByShopType(3)->MarketState, 2);
  EXPECT_EQ(data()->getShopStateByShopType(2)->MarketState, 0);

  // A null entry and a repeated type are both tolerated in the list.
  push().ShopState({shop(2, 0), nullptr, shop(2, 0)});
  for (const auto& change : {shop(2, 1), shop(8, 2), shop(5, 1)}) push().ChangeShopState(change);
  push().UpdateBlackMarket(make<BlackMarketDB>());
  EXPECT_EQ(data()->getShopStateByShopType(2)->MarketState, 1);
  // Both announcements are made on the first visit and not on the second. Shop 8, pushed with
  // state 2, is not among those announced.
  for (int visit = 0; visit < 2; ++visit) {
    data()->PropShopOpenPane();
    data()->showBlackMarket();
  }
  EXPECT_THAT(host->takeShown(),
              ElementsAre("shop 2 opened", "shop 5 opened", "black market opened"));

  push().UpdateBlackMarket(make<BlackMarketDB>());
  // This call marks the black market as already shown, so showBlackMarket() stays quiet after the
  // new push.
  data()->updateShowBlackMarket();
  data()->showBlackMarket();
  EXPECT_THAT(host->takeShown(), IsEmpty());
}

TEST_F(CommerceTest, APushedShopStateChangesTheRecordThatReadersHold) {
  push().ShopState({shop(2, 1), shop(5, 2)});
  // Kept to be compared with later lookups: if a push put a new record in place of this one,
  // whoever holds the old one would go on reading a stale state.
  const auto mystical = data()->getShopStateByShopType(2);
  push().ChangeShopState(shop(2, 0));
  EXPECT_EQ(data()->getShopStateByShopType(2), mystical);
  EXPECT_EQ(mystical->MarketState, 0);

  // A new list as well, where a type comes twice and the last counts.
  const auto gem = data()->getShopStateByShopType(5);
  // Type 2 changes its place in the list and type 5 comes twice, so records have to be matched by
  // type and not by position.
  push().ShopState({shop(5, 0), shop(2, 2), shop(5, 1)});
  EXPECT_EQ(data()->getShopStateByShopType(2), mystical);
  EXPECT_EQ(mystical->MarketState, 2);
  EXPECT_EQ(data()->getShopStateByShopType(5), gem);
  EXPECT_EQ(gem->MarketState, 1);
}

TEST_F(CommerceTest, TheFirstRunningDiscountSetsThePrice) {
  const RecordList<DiscountActionDB> actions = {
      discount(1, 10, 0, now()), discount(1, 85, now(), 0), discount(1, 50, 0, now() + 9),
      discount(2, 200, 0, 0)};
  // Moves past the end of the first discount. The second has begun and its end of 0 means no end,
  // so it wins over the third, which is running too but stands later.
  advance(0.5);
  push().UpdateDiscountActions(actions);
  // Sent twice to show that a repeated push does not add a second entry to the activity list.
  push().UpdateDiscountActions(actions);
  // 85 is the percentage still to be paid: 10 * 0.85 = 8.5, which becomes 9. The 200 for action 2
  // does not raise its price above 10.
  EXPECT_EQ(data()->getDiscountCost(1, 10), 9);
  EXPECT_EQ(data()->getDiscountCost(2, 10), 10);
  EXPECT_EQ(data()->getDiscountCost(3, 10), 10);
  EXPECT_EQ(data()->activityList().size(), 1u);
}

TEST_F(CommerceTest, ThePremiumGambleStaysOverOnceItHasEnded) {
  const int end = now() + 1;
  push().UpdateGamblePro(0, end, "", "", {ResourceDB::create(1)}, 10, 90, 4, 30, nullptr);
  // What is left is the limit less the number used: 30 - 4 = 26.
  EXPECT_EQ(data()->gambleProLastTime(), 26);
  // Half a second beyond the end time the rewards are still listed; at two seconds they are gone.
  advance(1.5);
  EXPECT_EQ(data()->gambleProEndTime(), end);
  EXPECT_EQ(data()->gambleProRewards().size(), 1u);
  advance(0.5);
  EXPECT_THAT(data()->gambleProRewards(), IsEmpty());
  // Turning the clock back would put the end in the future again. The end time reads 0 all the
  // same, so the gamble does not reopen.
  environment.setWallMillis(0);
  EXPECT_EQ(data()->gambleProEndTime(), 0);
}

TEST_F(CommerceTest, TheTradingGachaListsItsItemsAndBrackets) {
  // Asking before the first push finds nothing and does not fail.
  EXPECT_FALSE(data()->getTandingGachaRankReward(0, 1));
  const auto gacha = make<TradingGachaDB>();
  gacha->Items = {make<TradingGachaItemsDB>(), nullptr, make<TradingGachaItemsDB>()};
  gacha->Items[0]->NeedItems = {ItemDB::Item(7), ItemDB::Item(3)};
  gacha->Items[2]->NeedItems = {ItemDB::Item(3), nullptr, ItemDB::Item(5)};
  gacha->GuildReward = {record<RankRewardDB>([](auto& bracket) { bracket.minRank = 11; })};
  push().UpdateTradingGachaInfo(gacha, {});

  // The ids of all items are gathered once each, in the order they first appear: 7, 3, 3, 5
  // becomes 7, 3, 5. Null items and null needs are passed over.
  EXPECT_THAT(data()->tradingGachaChangeItemIds, ElementsAre(7, 3, 5));
  // Just minRank is set, so the bracket has no upper end: rank 5000 is inside and rank 10 is not.
  // The first argument picks the list, and 1 is the one for guilds.
  EXPECT_TRUE(data()->getTandingGachaRankReward(1, 5000));
  EXPECT_FALSE(data()->getTandingGachaRankReward(1, 10));
  EXPECT_FALSE(data()->getTandingGachaRankReward(0, 5000));

  // One cut short of its record keeps what was told.
  push().UpdateTradingGachaInfo(nullptr, {});
  ASSERT_TRUE(data()->tradingGachaInfo);
  EXPECT_THAT(data()->tradingGachaChangeItemIds, ElementsAre(7, 3, 5));
}

TEST_F(CommerceTest, BoxesAndGoldGroupJoinsAreKeptUntilTheServerClearsThem) {
  // One pair answers two lookups: getGachaInfoByIndex() searches by the first value, 2, and
  // getGambleBoxInfo() by the second, 14.
  player()->BoxGachaItemsIndex = {makeIntInt(2, 14)};
  for (const int group : {3, 4, 3}) data()->setGoldGroupTimesAddOne(group);
  EXPECT_TRUE(data()->getGambleBoxInfo(14));
  EXPECT_TRUE(data()->getGachaInfoByIndex(2));
  EXPECT_EQ(data()->getGoldGroupJoinTimeById(3), 2);

  push().ClearBoxGachaInfo();
  push().UpdateGoldGroupTimes();
  EXPECT_FALSE(data()->getGambleBoxInfo(14));
  EXPECT_EQ(data()->getGoldGroupJoinTimeById(3), 0);
}

}  // namespace
}  // namespace pelor::test
