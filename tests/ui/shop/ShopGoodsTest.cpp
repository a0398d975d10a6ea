/*
 * Tests the rules behind a shop's goods without opening a window: when a shop refreshes and
 * closes, what its goods cost and what the next refresh costs. The tests push states, discounts
 * and bag items through the test server and read the outcome from MarkerState, ShoopGood and
 * refreshPrice(). The player enters in the fixture's constructor, so a test body starts with the
 * model filled.
 */
#include <gmock/gmock.h>

#include "game/model/shops/MarkerState.h"
#include "game/records/Player.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/RefreshPrice.h"
#include "ui/shop/ShoopGood.h"

namespace pelor::test {
namespace {

using ui::shop::ShoopGood;

constexpr double hourMillis = 3'600'000;

class ShopGoods : public testing::Test, public ShopFixture {
 protected:
  ShopGoods() { enterWith(100, 1000); }

  Ref<MarketStateDB> pushState(int type, int state, int closeTime = 0) {
    const auto market = record<MarketStateDB>([&](auto& m) {
      m.Type = type;
      m.MarketState = state;
      m.MarketCloseTime = closeTime;
    });
    server.push().ChangeShopState(market);
    settle();
    // Read back from the model, so that a MarkerState made from it works on the record that the
    // model holds.
    return data()->getShopStateByShopType(type);
  }
  Ref<ShoopGood> good(int type, int goodsId) {
    auto made = make<ShoopGood>();
    made->setMarketState(MarkerState(data()->getShopStateByShopType(type)));
    made->setMarketItem(goods({{goodsId, 0}}).front());
    return made;
  }
};

TEST_F(ShopGoods, TheNextRefreshIsTodayOrTomorrowAtTheTypesNextHour) {
  struct Case {
    int type;
    int hour;
    int minute;
    std::string expected;
  };
  sheets.setText("TodayHours", "today {0}");
  sheets.setText("TomorrowHours", "tomorrow {0}");
  // Without an offset, the wall time set below is also the local hour.
  environment.setUtcOffsetMillis(0);
  // The cases stand on both sides of an hour: at 8:59 the next refresh is at 9, while at 9:00
  // sharp that hour has passed and 12 follows. From a type's last hour on, 21 for type 1 and 22
  // for type 2, the next is its first hour tomorrow, so 21:00 gives "tomorrow 9".
  for (const Case& c :
       {Case{1, 8, 59, "today 9"}, Case{1, 9, 0, "today 12"}, Case{1, 20, 59, "today 21"},
        Case{1, 21, 0, "tomorrow 9"}, Case{2, 21, 59, "today 22"}, Case{2, 22, 0, "tomorrow 22"}}) {
    environment.setWallMillis((c.hour + c.minute / 60.0) * hourMillis);
    EXPECT_EQ(MarkerState(data()->getShopStateByShopType(c.type)).getTimeValue(), c.expected)
        << c.type << " at " << c.hour << ":" << c.minute;
  }
}

TEST_F(ShopGoods, AnOpeningForAWhileEndsAfterItsLastSecondAndWritesThePushedRecord) {
  // The opening ends in the current second, which still counts as open.
  const auto pushed = pushState(2, MarketStateDB::openForATime, now());
  MarkerState state(pushed);
  EXPECT_FALSE(state.shopClose());
  advance(0.5);
  EXPECT_FALSE(state.shopClose());  // within the closing second
  // The record already reads closed, with its close time at zero, although the call above still
  // returned false. The next shopClose() therefore returns true without the clock moving.
  EXPECT_EQ(state.MarketState(), MarketStateDB::closed);
  EXPECT_EQ(data()->getShopStateByShopType(2)->MarketCloseTime, 0);
  EXPECT_TRUE(state.shopClose());

  // Opened through a wrapper, a default record changes for that wrapper alone.
  MarkerState gems(data()->getShopStateByShopType(5));
  gems.changeValue(MarketStateDB::open, 0);
  EXPECT_EQ(gems.MarketState(), MarketStateDB::open);
  EXPECT_EQ(data()->getShopStateByShopType(5)->MarketState, MarketStateDB::closed);

  give(270, 3);
  give(276, 1);
  // Each shop counts its own voucher: shop 1 finds the three of item 270, shop 5 the one of item
  // 276, and shop 3 neither of them.
  EXPECT_EQ(MarkerState(data()->getShopStateByShopType(1)).refeashItemCount(), 3);
  EXPECT_EQ(gems.refeashItemCount(), 1);
  EXPECT_EQ(MarkerState(data()->getShopStateByShopType(3)).refeashItemCount(), 0);
}

TEST_F(ShopGoods, PricesFollowTheShopsDiscountCurrencyAndRow) {
  discount(Enums::DiscountAction_Money, 75);
  const auto gold = good(1, 102);
  EXPECT_EQ(gold->listPrice(), 15);
  // 15 at 75 percent is 11.25, which rounds up to 12.
  EXPECT_EQ(gold->price(), 12);
  EXPECT_TRUE(gold->isDisCount());
  EXPECT_EQ(gold->currencyType(), Enums::eResourceType_Gold);
  EXPECT_EQ(good(1, 103)->currencyType(), Enums::eResourceType_Money);  // neither 1 nor 2
  // The cut that shop 1 gets does not reach these two shops.
  EXPECT_FALSE(good(Enums::ShopType_Discount7, 102)->isDisCount());
  EXPECT_FALSE(good(Enums::ShopType_Discount5, 102)->isDisCount());

  // The first action in force with the id decides.
  server.push().UpdateDiscountActions(
      {record<DiscountActionDB>([](auto& a) { a.ActionId = 5, a.Discount = 100; }),
       record<DiscountActionDB>([](auto& a) { a.ActionId = 5, a.Discount = 50; })});
  settle();
  // The 100 listed first leaves the full 15, where 50 would have halved it. The goods were built
  // before this push, so a price is not fixed when its goods are made.
  EXPECT_EQ(gold->price(), 15);

  // One goods after another: the item follows the row.
  gold->setMarketItem(goods({{101, 0}}).front());
  // Goods 101 and 103 sell the same item, 21, so only the count shows that the item was made again
  // from the new row: 5 here, 9 below.
  EXPECT_EQ(gold->item()->countNum(), 5);
  gold->setMarketItem(goods({{103, 0}}).front());
  EXPECT_EQ(gold->item()->countNum(), 9);

  // Goods that the sheet lacks have nothing to sell.
  const auto unknown = good(1, 999);
  EXPECT_FALSE(unknown->item());
  EXPECT_EQ(unknown->price(), 0);
}

TEST_F(ShopGoods, RefreshPricesClimbTheLadderWithinItsSteps) {
  discount(Enums::DiscountAction_FirstRefresh_GuildStoreGoodsPrice, 50);
  std::vector<int> guild;
  // At 50 percent the steps 0 to 4 cost 5, 10, 25, 50 and 100. A negative count is held at the
  // first step and a count past 4 at the last, so neither runs off the ladder.
  for (int done = -3; done <= 6; ++done) guild.push_back(ui::shop::refreshPrice(8, done)->price);
  EXPECT_THAT(guild, testing::ElementsAre(5, 5, 5, 5, 10, 25, 50, 100, 100, 100));
  EXPECT_EQ(ui::shop::refreshPrice(3, 2)->price, 50);  // never discounted
  // No price comes back for this shop, so a caller has to test the result before reading it.
  EXPECT_FALSE(ui::shop::refreshPrice(6, 0));
  EXPECT_EQ(ui::shop::refreshPrice(2, 0)->price, 100);
  // One scroll in the bag turns the price of the same shop and step from 100 into 1.
  give(Enums::ITEMID_MYSTICALSCROLL, 1);
  const auto scroll = ui::shop::refreshPrice(2, 0);
  EXPECT_EQ(scroll->price, 1);
  EXPECT_TRUE(scroll->covered);
}

// A refresh is paid in its shop's currency: the player's balance in that one decides, however much
// silver and other money there is.
TEST_F(ShopGoods, ARefreshIsCoveredByTheBalanceInItsShopsCurrencyAlone) {
  struct Case {
    int type;
    WireInt PlayerBase::* balance;
  };
  for (const Case& c : {Case{Enums::ShopType_Money, &PlayerBase::Gold},
                        Case{Enums::ShopType_Expedition, &PlayerBase::ExpeditionMoney},
                        Case{Enums::ShopType_Arena, &PlayerBase::ArenaMoney},
                        Case{Enums::ShopType_Guild, &PlayerBase::GuildMoney}}) {
    const auto player = data()->player();
    player->Money = 1'000'000;
    // The shop's own balance starts at zero and the others at a million, so a price checked
    // against the wrong one would come out as covered.
    for (WireInt PlayerBase::* money : {&PlayerBase::Gold, &PlayerBase::ExpeditionMoney,
                                        &PlayerBase::ArenaMoney, &PlayerBase::GuildMoney}) {
      (*player).*money = money == c.balance ? 0 : 1'000'000;
    }
    const int price = ui::shop::refreshPrice(c.type, 0)->price;
    // A price of zero would make the balance below negative and the comparison meaningless.
    ASSERT_GT(price, 0) << c.type;
    (*player).*c.balance = price - 1;
    // One short of the price is too little, and exactly the price is enough. The balances are
    // written straight into the player's record, so refreshPrice() has to read them at each call.
    EXPECT_FALSE(ui::shop::refreshPrice(c.type, 0)->covered) << c.type;
    (*player).*c.balance = price;
    EXPECT_TRUE(ui::shop::refreshPrice(c.type, 0)->covered) << c.type;
  }
}

}  // namespace
}  // namespace pelor::test
