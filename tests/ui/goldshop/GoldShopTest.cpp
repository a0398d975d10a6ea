#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/model/EventLog.h"
#include "tests/support/ui/TestUi.h"
#include "ui/goldshop/GlodShopLayer.h"
#include "ui/goldshop/GoldBuyContent.h"
#include "ui/goldshop/GoldMarketState.h"
#include "ui/goldshop/GoldShopCell.h"
#include "ui/goldshop/GoldShopGood.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using ui::goldshop::GlodShopLayer;
using ui::goldshop::GoldBuyContent;
using ui::goldshop::GoldMarketState;
using ui::goldshop::GoldShopCell;
using ui::goldshop::GoldShopGood;

constexpr int elixir = 22;

class GoldShop : public testing::Test, public TestUi {
 protected:
  GoldShop() { WindowTable::provide<GlodShopLayer>(WindowIds::WINDOW_GLODSHOP); }

  void startSale(int stock, int price, int seconds = 3600) {
    auto sale = make<GoldShopDB>();
    sale->StartTime = now() - 10;
    sale->EndTime = now() + seconds;
    for (int slot = 0; slot < 2; ++slot) {
      auto item = make<GoldShopItemDB>();
      item->ItemId = elixir;
      item->ItemNum = stock;
      item->ItemPrice = price;
      sale->Items.push_back(item);
    }
    server.push().UpdateGoldShopInfo(sale);
  }
  static Ref<IntInt> bought(int slot, int count) {
    auto made = make<IntInt>();
    made->iVal1 = slot;
    made->iVal2 = count;
    return made;
  }
  Ref<GoldShopCell> cell(int index) const {
    for (const auto& cell : findAll<GoldShopCell>(frame)) {
      if (cell->index() == index) return cell;
    }
    return nullptr;
  }
  Ref<GoldBuyContent> openSlot(int index) {
    tap(cell(index));
    advance(1);
    return findAll<GoldBuyContent>(stage.get()).at(0);
  }
};

TEST_F(GoldShop, TheStockLeftCountsThePurchasesAndSoldOutIsAtOrBelowNone) {
  auto ann = newPlayer();
  ann->GoldShopItemList = {bought(0, 2), bought(1, 9)};
  enter(ann);
  startSale(5, 30);
  GoldShopGood goods;
  goods.updateItemInfo(data()->glodShopInfo->Items[0], 0);
  EXPECT_EQ(goods.maxCount(), 3);
  EXPECT_EQ(goods.item()->Num, 3);
  EXPECT_FALSE(goods.isSold());
  // More bought than the stock, as a lowered stock leaves it: sold out.
  goods.updateItemInfo(data()->glodShopInfo->Items[1], 1);
  EXPECT_EQ(goods.maxCount(), -4);
  EXPECT_TRUE(goods.isSold());
  GoldShopGood::buyGood(1, 0);
  GoldShopGood::buyGood(4, 2);
  EXPECT_EQ(player()->GoldShopItemList.size(), 3u);
  EXPECT_EQ(player()->GoldShopItemList[2]->iVal1, 4);
  EXPECT_EQ(player()->GoldShopItemList[2]->iVal2, 2);
}

// The icon's corner counts what one purchase brings, as a market's does: a piece here, which it
// does not write; the stock left is said in words. Five Elixirs in the corner beside a price of
// 30 read as five for 30, where 30 bought one.
TEST_F(GoldShop, EachCellSaysTheStockLeftInWordsAndItsIconCountsOnePiece) {
  auto ann = newPlayer();
  ann->GoldShopItemList = {bought(0, 2), bought(1, 5)};
  enter(ann);
  startSale(5, 30);
  windows()->open(WindowIds::WINDOW_GLODSHOP);
  settle();
  ASSERT_TRUE(cell(0) && cell(1));
  for (const int slot : {0, 1})
    EXPECT_TRUE(findAll<ImageNumbers>(cell(slot)->icon()).empty()) << "slot " << slot;
  EXPECT_EQ(cell(0)->stockLeft()->text(), Lang::RemainItem() + "3");
  // Sold out, the stamp alone says it.
  EXPECT_TRUE(cell(1)->showsSold());
  EXPECT_EQ(cell(1)->stockLeft()->text(), "");
}

TEST_F(GoldShop, AnEndedSaleReadsClosedAndItsWindowClosesAndTellsTheHall) {
  enter();
  GoldMarketState state;
  EXPECT_TRUE(state.shopClose());
  EXPECT_TRUE(data()->glodShopInfo);
  startSale(5, 30, 60);
  EXPECT_FALSE(state.shopClose());
  windows()->open(WindowIds::WINDOW_GLODSHOP);
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_GLODSHOP));
  EventLog announced(data(), {GameEvent::UPDATE_GLODSHOPINFO});
  advance(62);
  EXPECT_FALSE(windows()->windowIsOpen(WindowIds::WINDOW_GLODSHOP));
  EXPECT_THAT(announced.take(), ElementsAre("update_GlodShopInfo"));
  EXPECT_TRUE(state.shopClose());
  EXPECT_EQ(data()->glodShopInfo->StartTime, 0);
  EXPECT_EQ(data()->glodShopInfo->EndTime, 0);
}

TEST_F(GoldShop, ABuySendsOnlyANumberWithinTheStockThatTheGoldCovers) {
  auto ann = newPlayer();
  ann->Gold = 89;
  ann->GoldShopItemList = {bought(0, 2)};
  enter(ann);
  startSale(5, 30);
  windows()->open(WindowIds::WINDOW_GLODSHOP);
  settle();
  auto popUp = openSlot(0);
  EXPECT_EQ(popUp->chooser()->max(), 3);
  // "MAX" and then "MIN" set 0, where Buy says why it buys nothing, as below it.
  tap(findText("MAX"));
  tap(findText("MIN"));
  EXPECT_EQ(popUp->chooser()->current(), 0);
  for (const int count : {0, -3, 4}) {
    if (count != 0) popUp->chooser()->setCurrent(count);
    tap(popUp->buyButton());
    EXPECT_EQ(shows("Choose at least 1 to buy."), count < 1) << count;
    advance(3);
  }
  popUp->chooser()->setCurrent(3);
  tap(popUp->buyButton());
  EXPECT_TRUE(shows("Gold: you do not have enough."));
  EXPECT_THAT(server.requests(), Not(Contains("BuyGoldShopItem")));

  player()->Gold = 90;
  tap(popUp->buyButton());
  tap(popUp->buyButton());
  auto sent = server.take<request::BuyGoldShopItem>();
  EXPECT_EQ(sent.index, 0);
  EXPECT_EQ(sent.itemNum, 3);
  EXPECT_THAT(server.requests(), Not(Contains("BuyGoldShopItem")));
  sent.reply(0);
  settle();
  EXPECT_TRUE(findAll<GoldBuyContent>(stage.get()).empty());
  EXPECT_EQ(player()->GoldShopItemList[0]->iVal2, 5);
  EXPECT_TRUE(cell(0)->showsSold());
  EXPECT_FALSE(cell(1)->showsSold());
  tap(cell(0));
  EXPECT_TRUE(shows("Already bought."));

  // A purchase that leaves some of the stock stamps nothing; the server's words of what it
  // brought keep their 1.5 s wait all the same.
  popUp = openSlot(1);
  tap(popUp->buyButton());
  sent = server.take<request::BuyGoldShopItem>();
  EXPECT_EQ(sent.itemNum, 1);
  server.push().PushItemPrompt({record<IntInt>([](auto& gained) {
    gained.iVal1 = elixir;
    gained.iVal2 = 1;
  })});
  sent.reply(0);
  const std::string gained = "toast ffffff You gain " + ItemDB::Item(elixir, 1)->name() + " ×1";
  advance(1.4);
  EXPECT_TRUE(findAll<GoldBuyContent>(stage.get()).empty());
  EXPECT_FALSE(cell(1)->showsSold());
  EXPECT_THAT(host->takeShown(), Not(Contains(gained)));
  advance(0.2);
  EXPECT_THAT(host->takeShown(), Contains(gained));

  // Once the sale has closed, its word comes before the number is checked.
  popUp = openSlot(1);
  popUp->chooser()->setCurrent(0);
  data()->glodShopInfo->StartTime = 0;
  data()->glodShopInfo->EndTime = 0;
  tap(popUp->buyButton());
  EXPECT_TRUE(shows(Lang::Shop_Close()));
}

// A tap on the buy pop-up's parchment between its lines keeps it, as a slip beside "+" would
// meet; only a tap on the dark beside it closes it.
TEST_F(GoldShop, TheBuyPopUpClosesByATapBesideItAndNotByOneOnItsParchment) {
  enter(newPlayer());
  startSale(5, 30);
  windows()->open(WindowIds::WINDOW_GLODSHOP);
  settle();
  const auto popUp = openSlot(0);
  for (const Point within : {Point{230, 120}, Point{20, 250}}) {
    tap(popUp->localToGlobal(within));
    advance(1);
    EXPECT_EQ(findAll<GoldBuyContent>(stage.get()).size(), 1u) << within.x << "," << within.y;
  }
  tap(Point{10, 10});
  advance(1);
  EXPECT_TRUE(findAll<GoldBuyContent>(stage.get()).empty());
}

// The pop-up's prices read as the card's: white while the gold covers them, red where it does not,
// the total by the number chosen.
TEST_F(GoldShop, TheBuyPopUpsPricesAreRedWhereTheGoldFallsShortAsOnTheCard) {
  auto ann = newPlayer();
  ann->Gold = 70;
  enter(ann);
  startSale(5, 30);
  windows()->open(WindowIds::WINDOW_GLODSHOP);
  settle();
  const auto colourOf = [](const Ref<ResIconLabel>& amount) {
    return amount->iconLabel()->label()->color();
  };
  auto popUp = openSlot(0);
  EXPECT_EQ(colourOf(cell(0)->price()), Rgb(0xFFFFFF));
  EXPECT_EQ(colourOf(popUp->unitPrice()), Rgb(0xFFFFFF));
  EXPECT_EQ(colourOf(popUp->total()), Rgb(0xFFFFFF));
  popUp->chooser()->setCurrent(3);
  EXPECT_EQ(colourOf(popUp->unitPrice()), Rgb(0xFFFFFF));
  EXPECT_EQ(colourOf(popUp->total()), Rgb(0xFF0000));
  popUp->chooser()->setCurrent(2);
  EXPECT_EQ(colourOf(popUp->total()), Rgb(0xFFFFFF));
  popUp->remove();
  advance(1);

  player()->Gold = 29;
  windows()->closeWindow();
  settle();
  windows()->open(WindowIds::WINDOW_GLODSHOP);
  settle();
  popUp = openSlot(0);
  EXPECT_EQ(colourOf(cell(0)->price()), Rgb(0xFF0000));
  EXPECT_EQ(colourOf(popUp->unitPrice()), Rgb(0xFF0000));
  EXPECT_EQ(colourOf(popUp->total()), Rgb(0xFF0000));
}

}  // namespace
}  // namespace pelor::test
