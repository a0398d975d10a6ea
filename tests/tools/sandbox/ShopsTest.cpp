/*
 * Plays a client's shop requests against the sandbox's shop handlers and checks both the reply and
 * what is pushed along with it. The fixture fills the goods and item sheets, creates the character
 * and binds handlers that write pushes down as lines of text. The helpers send one request, flush
 * so that the handlers run, and hand back the reply as text or as a number. The recorded pushes
 * pile up in order of arrival until a test clears them, so an expected list covers everything
 * since the last clear.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketItemDB.h"
#include "game/records/MarketStateDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/Shops.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A newcomer with two goods in the market (one of silver, one of gold), one in the caravan, and
/// the junk and vouchers of the sample world's kind.
class ShopsTest : public testing::Test, public SandboxClient {
 protected:
  ShopsTest() {
    sheets.add(SheetGoodsData{.GoodsId = 101, .ItemId = 21, .ItemNum = 5, .Type = 1, .Num = 600});
    sheets.add(SheetGoodsData{.GoodsId = 102, .ItemId = 22, .ItemNum = 1, .Type = 2, .Num = 15});
    // The price in ExpeditionCurrency is what places this row in shop 3; the two rows above are
    // told apart by Type, 1 costing silver and 2 gold.
    sheets.add(SheetGoodsData{.GoodsId = 301, .ItemId = 21, .ItemNum = 1, .ExpeditionCurrency = 9});
    for (const int id : {21, 22, 270, 275, 276, Enums::ITEMID_MYSTICALSCROLL})
      sheets.add(SheetItemData{.ID = id});
    // Two of these are worth 3'000'000'000, more than a 32-bit int holds.
    sheets.add(SheetItemData{.ID = 10, .SellMoney = 1'500'000'000});
    sheets.add(SheetItemData{.ID = 12, .SellMoney = 7});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveShops(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_PushItemPrompt(owner, [this](const RecordList<IntInt>& items) {
      for (const auto& item : items)
        pushes.push_back(fmt::format("gained {} ×{}", item->iVal1.value(), item->iVal2.value()));
    });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_ChangeShopState(owner, [this](const Ref<MarketStateDB>& market) {
      pushes.push_back(
          fmt::format("shop {} {}", market->Type.value(), market->MarketState.value()));
    });
  }

  // The flush must come before the clear: the bag's push reaches the handlers only then, and would
  // otherwise land in the test's own list.
  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }
  // The percentage is what remains to be paid, not what is taken off. Each call makes the timed
  // events anew, so a second discount replaces the first.
  void discount(int action, int percent) {
    world.timedEvents.emplace();
    const auto cut = world.timedEvents->discounts.emplace_back(make<DiscountActionDB>());
    cut->ActionId = action;
    cut->Discount = percent;
  }

  /// "result refreshes id:sold ..."
  std::string goods(int type, bool refresh = false) {
    // Stays "none" if no reply arrives by the end of the flush.
    std::string answer = "none";
    const auto told = [&](int result, int count, const RecordList<MarketItemDB>& list) {
      answer = fmt::format("{} {}", result, count);
      for (const auto& item : list)
        answer += fmt::format(" {}:{}", item->ID.value(), item->isSold.value());
    };
    if (refresh) {
      rpc->RefreshMarketGoods(type).callback(owner, told);
    } else {
      rpc->RequestMarketGoods(type).callback(owner, told);
    }
    flush();
    return answer;
  }
  // Takes a request already made and binds its callback before the flush that brings the answer.
  // No test expects 99, so a missing reply fails the comparison.
  int reply(auto call) {
    int answer = 99;
    call.callback(owner, [&](int result) { answer = result; });
    flush();
    return answer;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(ShopsTest, ABuyMatchesItsSlotPaysTheDiscountedPriceAndIsMarkedSold) {
  player().Gold = 20;
  discount(Enums::DiscountAction_Money, 75);
  EXPECT_EQ(goods(1), "0 0 101:0 102:0");
  EXPECT_EQ(reply(rpc->BuyMarketGoods(0, 102, 1)), -1);  // the slot holds another goods
  // A slot past the end of the two goods gets the same refusal as a slot that holds something
  // else.
  EXPECT_EQ(reply(rpc->BuyMarketGoods(5, 102, 1)), -1);
  EXPECT_EQ(reply(rpc->BuyMarketGoods(1, 102, 1)), 0);
  // ceil(15 × 0.75) = 12; the purchase names what it brought.
  EXPECT_THAT(pushes, ElementsAre("gold 8", "bag 22 1", "gained 22 ×1"));
  // The 8 gold left would not pay the 12 either, but the sold slot is what the answer names.
  EXPECT_EQ(reply(rpc->BuyMarketGoods(1, 102, 1)), -3);
  EXPECT_EQ(reply(rpc->BuyMarketGoods(0, 101, 1)), -4);  // 450 silver
  // Buying changes only the sold mark: the order and the count of refreshes stay.
  EXPECT_EQ(goods(1), "0 0 101:0 102:1");
  // The mystical shop is closed until the server says otherwise.
  EXPECT_EQ(goods(2), "0 0");
  EXPECT_EQ(reply(rpc->BuyMarketGoods(0, 301, 2)), -1);
}

TEST_F(ShopsTest, ARefreshSpendsAVoucherFirstThenTheLadderOrGoldUpToTheDaysLimit) {
  hold(270, 1);
  player().Gold = 1000;
  // With two goods, each refresh turns the list by one row, so the second one restores the first
  // order.
  EXPECT_EQ(goods(1, true), "0 1 102:0 101:0");
  EXPECT_THAT(pushes, ElementsAre("bag 270 0"));
  pushes.clear();
  discount(Enums::DiscountAction_GoldRefreshGoods, 50);
  EXPECT_EQ(goods(1, true), "0 2 101:0 102:0");
  // Without a voucher the refresh costs gold: 1000 − 25 = 975, at half price.
  EXPECT_THAT(pushes, ElementsAre("gold 975"));
  // The count is set by hand to reach the day's limit; the refusal repeats the count and lists no
  // goods.
  visit->character->shops.refreshes[1] = 10;
  EXPECT_EQ(goods(1, true), "-5 10");

  player().ExpeditionMoney = 35;
  EXPECT_EQ(goods(3, true), "0 1 301:0");
  EXPECT_EQ(goods(3, true), "0 2 301:0");
  EXPECT_EQ(player().ExpeditionMoney, 5);  // 10, then 20
  // The 5 left do not pay a third refresh, and a refused one is not counted.
  EXPECT_EQ(goods(3, true), "-4 2");
  EXPECT_EQ(goods(6, true), "-2 0");
}

TEST_F(ShopsTest, ACycleOffersEightGoodsAndARefreshBringsThoseThatTheLastLeftOut) {
  for (int id = 103; id <= 110; ++id)
    sheets.add(SheetGoodsData{.GoodsId = id, .ItemId = 21, .ItemNum = 1, .Type = 1, .Num = 10});
  // One voucher for each of the two refreshes, so neither needs gold.
  hold(270, 2);
  EXPECT_EQ(goods(1), "0 0 101:0 102:0 103:0 104:0 105:0 106:0 107:0 108:0");
  // Each refresh starts eight rows further, around the ten: row 8 is 109, and then 16 mod 10 = 6
  // is 107.
  EXPECT_EQ(goods(1, true), "0 1 109:0 110:0 101:0 102:0 103:0 104:0 105:0 106:0");
  EXPECT_EQ(goods(1, true), "0 2 107:0 108:0 109:0 110:0 101:0 102:0 103:0 104:0");
  // A shop of no more than eight rows has nothing left out: its goods turn by one row.
  for (int id = 401; id <= 408; ++id)
    sheets.add(SheetGoodsData{.GoodsId = id, .ItemId = 21, .ItemNum = 1, .ArenaCurrency = 10});
  player().ArenaMoney = 10;
  EXPECT_EQ(goods(4), "0 0 401:0 402:0 403:0 404:0 405:0 406:0 407:0 408:0");
  // A step of eight rows would give the same list again.
  EXPECT_EQ(goods(4, true), "0 1 402:0 403:0 404:0 405:0 406:0 407:0 408:0 401:0");
}

TEST_F(ShopsTest, JunkSellsWithinTheBagForSilverCountedInSixtyFourBits) {
  hold(10, 2);
  hold(12, 5);
  std::string answer;
  // The list is flat, an item id followed by its count.
  const auto sell = [&](std::vector<int> list) {
    rpc->SellItems(list).callback(
        owner, [&](int result, int silver) { answer = fmt::format("{} {}", result, silver); });
    flush();
    return answer;
  };
  EXPECT_EQ(sell({10, 3}), "-1 0");
  EXPECT_EQ(sell({21, 1}), "-1 0");
  // An id without a count is refused.
  EXPECT_EQ(sell({12}), "-1 0");
  EXPECT_EQ(sell({12, 5}), "0 35");
  // The sum of 3'000'000'000 is told as the largest value that the reply's int can hold.
  EXPECT_EQ(sell({10, 2}), "0 2147483647");
  EXPECT_EQ(visit->countOf(10), 0);
}

TEST_F(ShopsTest, OpeningForGoodTakesTheVipLevelAndGoldAndIsPushedAndEachRefusalSaysWhy) {
  rpc->handle_GamePrompt(owner, [this](int id, const std::vector<std::string>& arguments) {
    pushes.push_back(fmt::format("prompt {} {}", id, fmt::join(arguments, ",")));
  });
  // Shop 2 takes 498 of this, leaving 102.
  player().Gold = 600;
  player().VipLevel = 7;
  EXPECT_EQ(reply(rpc->OpenMarket(2)), -1);
  player().VipLevel = 8;
  EXPECT_EQ(reply(rpc->OpenMarket(5)), -1);
  EXPECT_EQ(reply(rpc->OpenMarket(1)), -1);
  EXPECT_EQ(reply(rpc->OpenMarket(2)), 0);
  EXPECT_EQ(reply(rpc->OpenMarket(2)), -1);
  // Four refusals give four prompts: the level needed and the level held twice, then shop 1, then
  // the shop already open. The success between the last two pushes the gold and the shop's state.
  EXPECT_THAT(pushes, ElementsAre("prompt 9302 8,7", "prompt 9302 11,8", "prompt 9301 ", "gold 102",
                                  "shop 2 2", "prompt 9304 "));
  EXPECT_EQ(goods(2), "0 0");  // open now, but without goods rows
  pushes.clear();
  player().VipLevel = 11;
  EXPECT_EQ(reply(rpc->OpenMarket(5)), -1);
  // The level now suffices, so the prompt gives the price and the gold held.
  EXPECT_THAT(pushes, ElementsAre("prompt 9303 998,102"));
}

TEST_F(ShopsTest, TheGuildsShopIsOpenToTheMembersOfAGuildAlone) {
  sheets.add(SheetGoodsData{.GoodsId = 801, .ItemId = 21, .ItemNum = 1, .GuildCurrency = 150});
  rpc->handle_ShopState(owner, [this](const RecordList<MarketStateDB>& states) {
    std::string told = "entry";
    for (const auto& state : states)
      told += fmt::format(" {}:{}", state->Type.value(), state->MarketState.value());
    pushes.push_back(told);
  });
  // Enough for the goods, so the refusals below come from the missing guild.
  player().GuildMoney = 200;
  enterShops(*visit);
  flush();
  EXPECT_THAT(pushes, ElementsAre("entry"));
  EXPECT_EQ(reply(rpc->BuyMarketGoods(0, 801, Enums::ShopType_Guild)), -2);
  EXPECT_EQ(goods(Enums::ShopType_Guild, true), "-2 0");

  pushes.clear();
  player().GuildId = guildIdAt(World::newServer, 0);
  // The guild id is set directly, so the change of the shop's state has to be told by this call.
  tellGuildShop(*visit);
  enterShops(*visit);
  flush();
  EXPECT_THAT(pushes, ElementsAre("shop 8 2", "entry 8:2"));
  EXPECT_EQ(reply(rpc->BuyMarketGoods(0, 801, Enums::ShopType_Guild)), 0);
  // The refresh offers the goods just bought as unsold again.
  EXPECT_EQ(goods(Enums::ShopType_Guild, true), "0 1 801:0");
  EXPECT_EQ(player().GuildMoney, 40);  // 150, then the first refresh's 10

  pushes.clear();
  player().GuildId = EntityId();
  tellGuildShop(*visit);
  flush();
  EXPECT_THAT(pushes, ElementsAre("shop 8 0"));
}

}  // namespace
}  // namespace pelor::sandbox
