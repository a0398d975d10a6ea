/*
 * Drives the shop window as a player would, from the goods request to purchases, refreshes and the
 * sale of junk. A test opens a shop through open(), which also answers the goods request, then
 * taps, takes the request that results and replies to it, or holds the reply back while other news
 * arrives. A final check that no request is left proves that a second tap, a missing balance or a
 * closed shop sent nothing. Timed steps such as the stamp's fall are reached with advance(), while
 * settle() lets them run out.
 */
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/records/IntInt.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/BuyItemContent.h"
#include "ui/shop/ShopsCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/shops/SoldPane.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using ui::shop::BuyItemContent;
using ui::shop::ShopsCell;
using ui::shop::ShopsLayer;

class ShopsWindow : public testing::Test, public ShopFixture {
 protected:
  /// Opens a shop and answers its goods request.
  Ref<ShopsLayer> open(Value type, int refreshes = 0,
                       const RecordList<MarketItemDB>& list = goods({{101, 0}, {102, 0}})) {
    // The default list is built anew for each call, so a record stamped as sold in one opening
    // does not turn up in the next.
    windows()->open(WindowIds::WINDOW_SHOPS, std::move(type));
    settle();
    // The window has no grid until this answer comes, so the cells can be read only after it. The
    // second value is the number of refreshes already made today.
    server.take<request::RequestMarketGoods>().reply(0, refreshes, list);
    settle();
    return shown<ShopsLayer>();
  }
  // Looks the row up at each call, counted from zero, so a check made after a refresh sees the
  // goods that stand there then.
  Ref<ShopsCell> cell(const Ref<ShopsLayer>& layer, int index) {
    return refCast<ShopsCell>(layer->grid()->list()->rowAt(index));
  }
};

TEST_F(ShopsWindow, ShowsTheGoodsOfTheTypeAskedForPricedInTheirCurrencies) {
  enterWith(10, 1000);
  // No type is passed, and the layer falls back to shop 1.
  const auto layer = open({});
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->shopType(), 1);
  EXPECT_EQ(cell(layer, 0)->price()->count(), 600);
  EXPECT_EQ(cell(layer, 0)->price()->resType(), Enums::eResourceType_Money);
  EXPECT_EQ(cell(layer, 1)->price()->resType(), Enums::eResourceType_Gold);
  EXPECT_EQ(cell(layer, 1)->goods()->titleColor(), 0xFF0000U);  // 15 gold of 10
  EXPECT_TRUE(layer->refreshButton());
  EXPECT_TRUE(layer->nextRefresh());

  // The discount shops have no refresh.
  windows()->closeWindow();
  const auto discount = open(Enums::ShopType_Discount7);
  EXPECT_FALSE(discount->refreshButton());
  EXPECT_FALSE(discount->nextRefresh());

  // A refused request, or one cut short, leaves the balances alone.
  windows()->open(WindowIds::WINDOW_SHOPS, 2);
  settle();
  // Answered here and not through open(), which would report success. The window stays up after
  // the refusal but builds no grid.
  server.take<request::RequestMarketGoods>().reply(-1, 0, {});
  settle();
  EXPECT_FALSE(shown<ShopsLayer>()->grid());
}

// The expedition's, the arena's and the guild's shops sell for their own money alone: every price
// is in it, and the balance at the top is that one, with neither silver nor gold beside it.
TEST_F(ShopsWindow, AShopOfItsOwnMoneyPricesAllInItAndShowsThatBalanceAlone) {
  enterWith(10, 1000);
  for (const auto& [type, money] :
       {std::pair{Enums::ShopType_Expedition, Enums::eResourceType_ExpeditionMoney},
        std::pair{Enums::ShopType_Arena, Enums::eResourceType_ArenaMoney},
        std::pair{Enums::ShopType_Guild, Enums::eResourceType_guildMoney}}) {
    const auto layer = open(type);
    ASSERT_TRUE(layer) << type;
    // The two rows name silver and gold in the sheet, so this shows that the shop's own currency
    // goes before the row's.
    EXPECT_EQ(cell(layer, 0)->price()->resType(), money) << type;
    EXPECT_EQ(cell(layer, 1)->price()->resType(), money) << type;
    std::vector<int> shown;
    for (const auto& label : findAll<ResIconLabel>(layer)) shown.push_back(label->resType());
    // Each() also holds for an empty list, so the check for labels comes with it; without it a
    // window that shows no currency at all would pass.
    EXPECT_THAT(shown, testing::AllOf(testing::Not(IsEmpty()), testing::Each(money))) << type;
    windows()->closeWindow();
  }
}

TEST_F(ShopsWindow, ABuyGoesOnceAndStampsTheGoodsAskedAboutWhateverTheGridShowsThen) {
  enterWith(100, 1000);
  const auto layer = open(1);
  // Keeps the record and not the cell, because the refresh below puts other goods into that cell.
  const auto bought = cell(layer, 1)->item();
  tap(cell(layer, 1));
  tap("Buy");
  // The second tap comes while the first request is unanswered and must send nothing.
  tap("Buy");
  auto buy = server.take<request::BuyMarketGoods>();
  // The index is the place in the server's list, counted from zero, and goes out together with the
  // goods' id.
  EXPECT_EQ(buy.goodsIdx, 1);
  EXPECT_EQ(buy.goodsId, 102);
  EXPECT_EQ(buy.marketType, 1);
  EXPECT_THAT(server.requests(), IsEmpty());

  // The tooltip goes with a tap beside it, and a refresh brings other goods meanwhile.
  PopUpManager::removeAll();
  settle();
  tap(layer->refreshButton());
  tap("OK");
  // This answer overtakes the purchase's: slot 1 now holds goods 103 when the reply for 102
  // arrives.
  server.take<request::RefreshMarketGoods>().reply(0, 1, goods({{101, 0}, {103, 0}}));
  settle();
  buy.reply(0);
  settle();
  // The late reply marks the record that was asked about. Marking by slot would have shown goods
  // 103 as sold.
  EXPECT_EQ(bought->isSold, 1);
  EXPECT_FALSE(cell(layer, 1)->showsSold());
  EXPECT_EQ(cell(layer, 1)->item()->ID, 103);
}

TEST_F(ShopsWindow, ARefusedPurchaseLeavesTheGoodsUnsoldAndTheTooltipReady) {
  enterWith(100, 1000);
  const auto layer = open(1);
  tap(cell(layer, 1));
  tap("Buy");
  server.take<request::BuyMarketGoods>().reply(-1);
  settle();
  EXPECT_EQ(cell(layer, 1)->item()->isSold, 0);
  EXPECT_FALSE(cell(layer, 1)->showsSold());
  // The refusal leaves one tooltip standing, and its button has to work again for the second
  // request to go out.
  ASSERT_EQ(findAll<BuyItemContent>(stage.get()).size(), 1U);
  tap("Buy");
  EXPECT_EQ(server.take<request::BuyMarketGoods>().goodsId, 102);
}

TEST_F(ShopsWindow, APurchaseLetsItsStampFallOnceTheTooltipHasShrunk) {
  enterWith(100, 1000);
  const auto layer = open(1);
  tap(cell(layer, 1));
  tap("Buy");
  server.take<request::BuyMarketGoods>().reply(0);
  // Stops in the middle of the animation: the stamp is already visible but still larger than its
  // final size of 1.
  advance(0.15);
  ASSERT_TRUE(cell(layer, 1)->showsSold());
  EXPECT_GT(cell(layer, 1)->stamp()->scaleX(), 1);
  settle();
  EXPECT_EQ(cell(layer, 1)->stamp()->scaleX(), 1);
  EXPECT_TRUE(findAll<BuyItemContent>(stage.get()).empty());
  tap(cell(layer, 1));
  EXPECT_TRUE(shows("Already bought."));

  // Short of silver: the currency's name and nothing sent.
  tap(cell(layer, 0));
  // The tooltip opened with 1000 silver for a price of 600, and the balance falls to 5 only now.
  // The purchase therefore has to check the balance when the button is tapped, not when the
  // tooltip opens.
  server.push().MoneyUpdated(5, 0);
  settle();
  tap("Buy");
  EXPECT_TRUE(shows("Silver: you do not have enough."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The server's words of the items gained, pushed with the purchase, keep their 1.5 s wait: the
// stamp that lands long before says nothing of them.
TEST_F(ShopsWindow, TheWordsOfWhatAPurchaseBroughtWaitTheirMomentPastTheStamp) {
  enterWith(100, 1000);
  const auto layer = open(1);
  tap(cell(layer, 1));
  tap("Buy");
  // The prompt is pushed before the purchase is answered, so its wait is already running when the
  // stamp begins to fall. The record holds the item's id and then its count.
  server.push().PushItemPrompt({record<IntInt>([](auto& gained) {
    gained.iVal1 = 22;
    gained.iVal2 = 2;
  })});
  server.take<request::BuyMarketGoods>().reply(0);
  advance(0.4);
  ASSERT_EQ(cell(layer, 1)->stamp()->scaleX(), 1) << "the stamp has landed";
  // 0.4 s and 1 s make 1.4 s, just short of the wait; the 0.2 s below lead past it to 1.6 s.
  advance(1);
  EXPECT_THAT(host->takeShown(), Not(Contains(HasSubstr("Elixir ×2"))));
  advance(0.2);
  EXPECT_THAT(host->takeShown(), Contains("toast ffffff You gain Elixir ×2"));
}

TEST_F(ShopsWindow, ARefreshSpendsAVoucherAtOnceOrAsksThePriceUpToTheDaysLimit) {
  // The other texts read as their keys from here on.
  sheets.setText("Refresh_Info", "{0}, {1} today");
  enterWith(100, 1000);
  // Item 270 is the voucher of shop 1; with it the first tap sends the request without a prompt.
  give(270, 1);
  const auto layer = open(1);
  tap(layer->refreshButton());
  tap(layer->refreshButton());
  server.take<request::RefreshMarketGoods>().reply(0, 1, goods({{103, 0}}));
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());
  // The count comes from the server's reply, and the prompt below names it.
  EXPECT_EQ(layer->marketState()->refreshTime, 1);

  give(270, 0);
  tap(layer->refreshButton());
  EXPECT_TRUE(shows("50 gold, 1 today"));
  tap("Cancel");
  EXPECT_THAT(server.requests(), IsEmpty());

  // The new day's push starts the count again.
  server.push().UpdateShopRefreshTimes();
  settle();
  EXPECT_EQ(layer->marketState()->refreshTime, 0);

  // At the day's limit, or short of gold.
  windows()->closeWindow();
  // The goods answer reports ten refreshes as already made, which is the day's limit here, so the
  // tap brings the notice and no prompt.
  const auto spent = open(1, 10);
  tap(spent->refreshButton());
  EXPECT_TRUE(shows("Today_Refresh_Use_Over"));
  server.push().GoldUpdated(3, 0);
  windows()->closeWindow();
  // With two refreshes made the limit is not reached and the prompt still opens. The 3 gold were
  // there before it, so confirming is refused; a balance that falls after the prompt is the next
  // test's case.
  const auto poor = open(1, 2);
  tap(poor->refreshButton());
  tap("OK");
  EXPECT_TRUE(shows("GoldNot_Enough"));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ShopsWindow, AConfirmedRefreshGoesOnceThoughTheBalanceFellAfterThePrompt) {
  sheets.setText("Refresh_Info", "{0}, {1} today");
  enterWith(100, 1000);
  const auto layer = open(1);
  tap(layer->refreshButton());
  // The balance counted when the prompt opened.
  server.push().GoldUpdated(3, 0);
  settle();
  tap("OK");
  // The refresh is still unanswered, so this tap may open no second prompt. Only after the reply
  // does the button ask again, with the new count.
  tap(layer->refreshButton());
  EXPECT_FALSE(shows("50 gold, 0 today"));
  auto refresh = server.take<request::RefreshMarketGoods>();
  EXPECT_EQ(refresh.marketType, 1);
  EXPECT_THAT(server.requests(), IsEmpty());

  refresh.reply(0, 1, goods({{103, 0}}));
  settle();
  EXPECT_EQ(cell(layer, 0)->item()->ID, 103);
  tap(layer->refreshButton());
  EXPECT_TRUE(shows("50 gold, 1 today"));
}

TEST_F(ShopsWindow, AShopThatClosesWhileOpenRefusesBuyingAndRefreshing) {
  enterWith(100, 1000);
  const auto openFor = [&](int seconds) {
    server.push().ChangeShopState(record<MarketStateDB>([&](auto& m) {
      m.Type = 2;
      m.MarketState = MarketStateDB::openForATime;
      m.MarketCloseTime = now() + seconds;
    }));
    settle();
  };
  // Expects an open window whose shop has closed, and checks both ways to spend in it. It clears
  // the pop-ups and closes the window at the end, so the next case starts from an empty stage.
  const auto refuses = [&](const Ref<ShopsLayer>& layer) {
    tap(layer->refreshButton());
    EXPECT_TRUE(shows("The shop has closed."));
    tap(cell(layer, 0));
    tap("Buy");
    EXPECT_TRUE(shows("The shop has closed."));
    EXPECT_THAT(server.requests(), IsEmpty());
    PopUpManager::removeAll();
    windows()->closeWindow();
    settle();
  };

  // The opening runs out.
  openFor(1);
  // Opened within the one second that the shop has left; the three seconds after it pass the end
  // with the window still up.
  auto layer = open(2);
  advance(3);
  refuses(layer);

  // The server closes it: the window holds the record that the push changes.
  openFor(3600);
  layer = open(2);
  // Only the type is set, so the state and the close time keep the defaults of a new record, which
  // is closed.
  server.push().ChangeShopState(record<MarketStateDB>([&](auto& m) { m.Type = 2; }));
  settle();
  EXPECT_EQ(layer->marketState()->record(), data()->getShopStateByShopType(2));
  refuses(layer);
}

TEST_F(ShopsWindow, JunkInTheBagIsOfferedForSaleAllAtOnce) {
  enterWith(0);
  open(1);
  // An empty bag brings no pane, so the one found later comes from the junk.
  EXPECT_TRUE(findAll<SoldPane>(stage.get()).empty());
  windows()->closeWindow();

  give(10, 2);
  give(12, 5);
  open(1);
  const auto panes = findAll<SoldPane>(stage.get());
  ASSERT_EQ(panes.size(), 1U);
  const auto pane = panes.front();
  // The list is flat, each id followed by its count: two of item 10 and five of item 12.
  EXPECT_THAT(pane->saleList(), ElementsAre(10, 2, 12, 5));
  // 2 × 100 makes 200 and 5 × 1,500,000,000 makes 7,500,000,000. The sum is beyond a 32-bit
  // integer, so the total has to be counted in 64 bits.
  EXPECT_EQ(pane->total(), 200 + std::int64_t{7'500'000'000});
  tap(pane->sellButton());
  tap(pane->sellButton());
  auto sale = server.take<request::SellItems>();
  EXPECT_THAT(sale.items, ElementsAre(10, 2, 12, 5));
  EXPECT_THAT(server.requests(), IsEmpty());
  sale.reply(0, 4321);
  settle();
  // The amount told is the one in the server's reply and not the total that the pane had worked
  // out.
  EXPECT_TRUE(shows("Sold for 4321 silver."));
  EXPECT_TRUE(findAll<SoldPane>(stage.get()).empty());
}

}  // namespace
}  // namespace pelor::test
