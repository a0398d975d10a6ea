#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/records/GiftInfoDB.h"
#include "game/records/GiftItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "game/records/VipRechargeDB.h"
#include "game/records/VipRechargeLevelDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

constexpr int week = 0;
constexpr int month = 1;

Ref<GiftItemDB> gift(int target, int cost) {
  const auto made = make<GiftItemDB>();
  made->target_num = target;
  made->cost_gold = cost;
  made->res = {ResourceDB::create(1, 100)};
  return made;
}

/// A ladder of 100 and 300, the sold gifts at 40 gold, the first one's sold at 200 of its own.
Ref<WeekMonthGiftDB> ladder(int now) {
  const auto offer = make<WeekMonthGiftDB>();
  offer->start_time = now - 60;
  offer->end_time = now + 3600;
  for (const auto& [target, soldTarget] : {std::pair{100, 200}, {300, 300}}) {
    const auto tier = offer->resource.emplace_back(make<GiftInfoDB>());
    tier->target_num = target;
    tier->items = {gift(target, 0), gift(soldTarget, 40)};
  }
  return offer;
}

/// A player at VIP 4 while the VIP event sells goods 10 and 11 and both gifts run.
class RechargeOffersTest : public testing::Test, public SandboxClient {
 protected:
  RechargeOffersTest() {
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    player().VipLevel = 4;
    player().Gold = 50;
    auto& offers = world.rechargeOffers;
    offers.vipStart = world.now() - 60;
    offers.vipEnd = world.now() + 3600;
    for (const int id : {10, 11}) {
      const auto goods = offers.vipGoods.emplace_back(make<VipRechargeDB>());
      goods->Id = id;
      for (const int level : {0, 3, 6}) {
        const auto tier = goods->Info.emplace_back(make<VipRechargeLevelDB>());
        tier->VipLevel = level;
        tier->Reward = {ResourceDB::create(1, 1000 * (level + 1))};
      }
    }
    offers.weekGift = ladder(world.now());
    offers.monthGift = ladder(world.now());
    // Its sums and claims count in the periods that run.
    visit->character->offerPeriods = {.week = offers.weekGift->start_time,
                                      .month = offers.monthGift->start_time,
                                      .vip = offers.vipStart};
    serveRecharge(*visit);
    rpc->handle_UpdateVipRechargeProgress(owner, [this](const Ref<IntInt>& progress) {
      pushes.push_back(
          fmt::format("goods {} {}", progress->iVal1.value(), progress->iVal2.value()));
    });
    rpc->handle_UpdateWeekMonthRechargeNum(owner, [this](int type, int sum) {
      pushes.push_back(fmt::format("sum {} {}", type, sum));
    });
  }

  std::vector<int> vipClaim(int goodsId) {
    std::vector<int> reply;
    rpc->GetVipRechargeReward(goodsId).callback(
        owner, [&](int result, const RecordList<ResourceDB>& rewards) {
          reply.push_back(result);
          for (const auto& reward : rewards) reply.push_back(reward->Num);
        });
    flush();
    return reply;
  }

  int giftClaim(int type, int target, int cost) {
    int code = -100;
    rpc->GetWeekMonthGiftReward(type, target, cost)
        .callback(owner, [&](int result, const Ref<WeekMonthGiftStateDB>&) { code = result; });
    flush();
    return code;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(RechargeOffersTest, ABoughtGoodsOfTheEventGivesTheTierOfTheVipLevelReachedOnce) {
  EXPECT_THAT(vipClaim(10), ElementsAre(-1)) << "not bought";
  ASSERT_TRUE(creditPurchase(*visit, 10, "order-1"));
  flush();
  EXPECT_THAT(pushes, testing::IsSupersetOf({"sum 0 180", "sum 1 180", "goods 10 0"}));
  pushes.clear();
  EXPECT_THAT(vipClaim(10), ElementsAre(0, 4000));
  EXPECT_THAT(pushes, ElementsAre("goods 10 1"));
  EXPECT_THAT(vipClaim(10), ElementsAre(-1)) << "received already";

  // A pack's bonus is a present on top of what it recharged.
  pushes.clear();
  ASSERT_TRUE(creditPurchase(*visit, 3, "order-3"));
  flush();
  EXPECT_THAT(pushes, testing::IsSupersetOf({"sum 0 800", "sum 1 800"}));

  // A goods of the event bought once it is over counts for nothing.
  world.rechargeOffers.vipEnd = world.now() - 1;
  ASSERT_TRUE(creditPurchase(*visit, 11, "order-2"));
  flush();
  EXPECT_THAT(vipClaim(11), ElementsAre(-1));
}

TEST_F(RechargeOffersTest, AGiftIsGivenAtItsThresholdOnceAndTheSoldOneForItsGold) {
  player().WeekRechargeNum = 150;
  player().MonthRechargeNum = 150;
  // Kind, threshold, price; the answer.
  for (const auto& [type, target, cost, result] : {std::tuple{week, 100, 0, 0},
                                                   {week, 100, 0, -1},
                                                   {week, 200, 40, -1},
                                                   {week, 300, 0, -1},
                                                   {week, 100, 40, -1}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", type, target, cost));
    EXPECT_EQ(giftClaim(type, target, cost), result);
  }

  // The week's sold gift at its own threshold, and then every one of its price counts as taken.
  player().WeekRechargeNum = 300;
  player().Gold = 30;
  EXPECT_EQ(giftClaim(week, 200, 40), -1) << "short of gold";
  player().Gold = 100;
  EXPECT_EQ(giftClaim(week, 200, 40), 0);
  EXPECT_EQ(giftClaim(week, 300, 40), -1);
  EXPECT_EQ(player().Gold, 60);
  // The month's sold gift at its tier's threshold, taken by its own kind, threshold and price.
  EXPECT_EQ(giftClaim(month, 100, 40), 0);
  EXPECT_EQ(giftClaim(month, 100, 40), -1);
  EXPECT_EQ(player().WeekMonthGiftState.size(), 3u);

  world.rechargeOffers.weekGift = nullptr;
  EXPECT_EQ(giftClaim(week, 300, 0), -1) << "the offer is over";
}

}  // namespace
}  // namespace pelor::sandbox
