/*
 * Checks the discount shop from its price arithmetic up to the hub, the tier window and the
 * purchase pop-up. Tests enter with a player, push an event made of tiers through the scripted
 * server, then open windows and tap through them. A tier is known by its rate, and an offer by
 * that rate together with its place in the tier, which is the key that requests, sold marks and
 * the player's record share.
 */
#include <gmock/gmock.h>

#include "engine/controls/button/Button.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/discountshop/DiscountBuyContent.h"
#include "ui/discountshop/DiscountDate.h"
#include "ui/discountshop/DiscountListButtonCell.h"
#include "ui/discountshop/DiscountShopCell.h"
#include "ui/discountshop/DiscountShopLayer.h"
#include "ui/discountshop/DiscountShopListLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::Not;
using ui::discountshop::DiscountBuyContent;
using ui::discountshop::DiscountDate;
using ui::discountshop::DiscountShopCell;
using ui::discountshop::DiscountShopLayer;
using ui::discountshop::DiscountShopListLayer;

// Item id of the offers that tier() makes; a purchase request must carry it as goodsId.
constexpr int elixir = 22;

class DiscountShop : public testing::Test, public TestUi {
 protected:
  // The height goes to TestUi before the windows are registered, so a derived fixture can run the
  // same windows on a taller screen.
  explicit DiscountShop(int height = 450) : TestUi(height) {
    WindowTable::provide<DiscountShopListLayer>(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
    WindowTable::provide<DiscountShopLayer>(WindowIds::WINDOW_SHOP_DISCOUNT);
  }

  // The rate is the percentage left to pay, and days is how many recharged days open the tier.
  // Both places hold the very same offer, so a test can tell them apart by index alone.
  static Ref<DiscountShopInfoDB> tier(int rate, int days, int price = 199) {
    auto made = make<DiscountShopInfoDB>();
    made->Discount = rate;
    made->RechargeDays = days;
    auto offer = make<GoldShopItemDB>();
    offer->ItemId = elixir;
    offer->ItemNum = 2;
    offer->ItemPrice = price;
    made->Items = {offer, offer};
    return made;
  }
  // The event began 60 s ago and lasts the given seconds from that start. With 86400 it has 86340
  // s left; with 30 it ended 30 s ago. Tests call this after enter().
  void startEvent(int seconds, RecordList<DiscountShopInfoDB> tiers) {
    auto event = make<DiscountShopDB>();
    event->StartTime = now() - 60;
    event->EndTime = now() - 60 + seconds;
    event->ShopInfo = std::move(tiers);
    server.push().UpdateDiscountShopInfo(event);
  }
  // Serves two records: rate and place for a bought offer, item id and count for an item prompt.
  static Ref<IntInt> pair(int a, int b) {
    auto made = make<IntInt>();
    made->iVal1 = a;
    made->iVal2 = b;
    return made;
  }
  // Gives null when no cell has that index, so a test should check the result before tapping it.
  Ref<DiscountShopCell> cell(int index) const {
    for (const auto& cell : findAll<DiscountShopCell>(frame)) {
      if (cell->index() == index) return cell;
    }
    return nullptr;
  }
};

TEST_F(DiscountShop, AnOfferIsPricedAtItsTierRateAndBoughtByRateAndPlace) {
  // Fractions round up: 199 at 85 is 169.15 and costs 170, and 1 at 10 is 0.1 and costs 1. Exact
  // results stay as they are, and a price of 0 stays 0.
  const struct {
    int price;
    int rate;
    int paid;
  } cases[] = {{199, 85, 170}, {100, 50, 50}, {1, 10, 1}, {0, 50, 0}};
  for (const auto& c : cases) EXPECT_EQ(DiscountDate::discounted(c.price, c.rate), c.paid);

  auto ann = newPlayer();
  // Three of the four entries are 1, which makes three recharged days; the gap doesn't end the
  // count.
  ann->RechargeDays = {1, 0, 1, 1};
  ann->DiscountShopItemList = {pair(85, 1)};
  enter(ann);
  EXPECT_EQ(Global::discountMgr()->totalRechargeDays(), 3);
  DiscountDate goods;
  goods.shopInfo = tier(85, 3);
  goods.index = 1;
  goods.updateItemInfo(goods.shopInfo->Items[1]);
  EXPECT_EQ(goods.price(), 170);
  EXPECT_EQ(goods.lastPrice(), 199);
  EXPECT_EQ(goods.discountType(), 8);
  // The pop-up buys the pack of two that the card shows.
  EXPECT_EQ(goods.title(), "Buy 2 for");
  // Place 1 at rate 85 is in the player's list. Place 0 below holds the same item at the same rate
  // and still reads as unsold.
  EXPECT_TRUE(goods.isSold());
  // Three days meet a need of three, so the limit is inclusive; the tier that needs four stays
  // shut.
  EXPECT_TRUE(goods.isDiscountOpenState());
  goods.index = 0;
  EXPECT_FALSE(goods.isSold());
  goods.shopInfo = tier(50, 4);
  EXPECT_FALSE(goods.isDiscountOpenState());
}

TEST_F(DiscountShop, TheHubShowsTheTiersTheStripOfDaysAndItsTotal) {
  auto ann = newPlayer();
  // Eleven of these twelve entries are 1, and nine of the first ten. The strip's total is
  // therefore 9, while the second tier counts 11 of its 20.
  ann->RechargeDays = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  enter(ann);
  // Ten days and a second make eleven; a strip never passes five weeks.
  EXPECT_EQ(DiscountShopListLayer::stripDays(0, 864000), 10);
  EXPECT_EQ(DiscountShopListLayer::stripDays(0, 864001), 11);
  EXPECT_EQ(DiscountShopListLayer::stripDays(0, 2'000'000'000), 35);
  // An end before the start gives no days rather than a negative number.
  EXPECT_EQ(DiscountShopListLayer::stripDays(500, 0), 0);
  startEvent(864000, {tier(85, 1), tier(50, 20)});
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
  settle();
  const auto hub = findAll<DiscountShopListLayer>(frame).at(0);
  EXPECT_EQ(hub->daysShown(), 10);
  // The strip counts its own ten days; the tiers count the whole list.
  EXPECT_TRUE(shows("Days recharged: 9"));
  EXPECT_EQ(hub->tiers()[0]->state()->text(), "Open");
  EXPECT_EQ(hub->tiers()[1]->state()->text(), "11/20");
  // This tier is still locked at 11 of 20, yet its button opens the tier window; being locked bars
  // the purchase, not the look.
  tap(hub->tiers()[1]->button());
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_SHOP_DISCOUNT));
}

/// The window that led to the hub.
class Events : public GameWindows {
 public:
  Events() : GameWindows(800, 450) {}
};

TEST_F(DiscountShop, AHubOpenedFromElsewhereLeadsBackThereAfterATier) {
  WindowTable::provide<Events>(WindowIds::WINDOW_WONDERFUL);
  enter(newPlayer());
  startEvent(864000, {tier(80, 0)});
  // The last argument names the window to return to. The hub must keep it while a tier window
  // opens and closes on top of that path, or its own close would lead elsewhere.
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNTLIST, {}, {{WindowIds::WINDOW_WONDERFUL}});
  settle();
  tap(findAll<DiscountShopListLayer>(frame).at(0)->tiers()[0]->button());
  settle();
  ASSERT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_SHOP_DISCOUNT));
  tap(findAll<DiscountShopLayer>(frame).at(0)->windowClose());
  settle();
  ASSERT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_SHOP_DISCOUNTLIST));
  tap(findAll<DiscountShopListLayer>(frame).at(0)->windowClose());
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL))
      << "browsing a tier changed where the hub's close leads";
}

class DiscountShopOnATallScreen : public DiscountShop {
 protected:
  DiscountShopOnATallScreen() : DiscountShop(600) {}
};

TEST_F(DiscountShopOnATallScreen, TheHubsCloseButtonStaysOnItsBand) {
  enter(newPlayer());
  startEvent(86400, {tier(80, 0)});
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
  settle();
  const auto hub = findAll<DiscountShopListLayer>(frame).at(0);
  ASSERT_TRUE(hub->windowClose());
  const Rect button = hub->windowClose()->globalBounds();
  // The band stands 25 below the art's top, which the screen's 150 units more put 75 lower.
  const double bandTop = hub->localToGlobal({}).y + 75 + 25;
  // Both values are in global coordinates with y growing downward. The button's bottom must lie
  // below the band's top and its own top above it, so the button straddles that edge.
  EXPECT_GT(button.y + button.height, bandTop);
  EXPECT_LT(button.y, bandTop);
}

TEST_F(DiscountShop, AnEndedEventShowsEveryTierClosedAndSellsNothing) {
  enter();
  // The tier needs no recharged days, so only the event's end can make it read as closed.
  startEvent(30, {tier(85, 0)});
  advance(60);
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
  settle();
  const auto hub = findAll<DiscountShopListLayer>(frame).at(0);
  EXPECT_EQ(hub->tiers()[0]->state()->text(), "Closed");
  EXPECT_FALSE(hub->tiers()[0]->button()->isEnabled());
  EXPECT_EQ(hub->daysShown(), 0);
  EXPECT_EQ(hub->countdown()->text(), "Over");
}

TEST_F(DiscountShop, AnEventPushedWithoutItsRecordReadsAsNoEvent) {
  enter();
  startEvent(86400, {tier(85, 0)});
  // Makes sure that an event is running first; otherwise the checks after the null push would pass
  // without proving anything.
  ASSERT_FALSE(Global::discountMgr()->shopClose());
  server.push().UpdateDiscountShopInfo(nullptr);
  settle();
  EXPECT_TRUE(Global::discountMgr()->shopClose());
  EXPECT_FALSE(Global::discountMgr()->getDiscountShopInfoByType(85));
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
  settle();
  EXPECT_TRUE(findAll<DiscountShopListLayer>(frame).at(0)->tiers().empty());
}

TEST_F(DiscountShop, ABuyIsSentOnceAndMarksTheOfferItWasSentFor) {
  auto ann = newPlayer();
  ann->Gold = 1000;
  ann->RechargeDays = {1};
  enter(ann);
  startEvent(86400, {tier(85, 1)});
  // The argument is the rate, which picks the tier to show.
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNT, 85);
  settle();
  ASSERT_TRUE(cell(1));
  tap(cell(1));
  settle();
  const auto popUp = findAll<DiscountBuyContent>(stage.get()).at(0);
  popUp->buy();
  // The second call comes before any answer and must not send a second request.
  popUp->buy();
  auto sent = server.take<request::BuyDiscountShopGoods>();
  EXPECT_EQ(sent.goodsIdx, 1);
  EXPECT_EQ(sent.goodsId, elixir);
  EXPECT_EQ(sent.discount, 85);
  EXPECT_THAT(server.requests(), Not(Contains("BuyDiscountShopGoods")));
  // Closed beside it before the answer: the answer still marks what was bought, and the server's
  // words of what it brought keep their 1.5 s wait past the stamp.
  stage.tap(Point{2, 2});
  settle();
  server.push().PushItemPrompt({pair(elixir, 2)});
  sent.reply(0);
  settle();
  const std::string gained = "toast ffffff You gain " + ItemDB::Item(elixir, 2)->name() + " ×2";
  // The two steps bracket the toast: it must still be absent after 1.1 s and be there 0.2 s later.
  advance(1.1);
  EXPECT_THAT(host->takeShown(), Not(Contains(gained)));
  advance(0.2);
  EXPECT_THAT(host->takeShown(), Contains(gained));
  // The accepted purchase adds one entry of rate and place. As both cells offer the same item,
  // marking by item id would wrongly mark cell 0 as well.
  ASSERT_EQ(player()->DiscountShopItemList.size(), 1u);
  EXPECT_EQ(player()->DiscountShopItemList[0]->iVal1, 85);
  EXPECT_EQ(player()->DiscountShopItemList[0]->iVal2, 1);
  EXPECT_TRUE(cell(1)->showsSold());
  EXPECT_FALSE(cell(0)->showsSold());
}

TEST_F(DiscountShop, ALockedTierOrTooLittleGoldIsToldAndNothingSent) {
  auto ann = newPlayer();
  // At rate 50 the offer costs 100 (99.5 rounded up), which this gold would cover, so the missing
  // days alone refuse it. At rate 85 the tier is open but costs 170.
  ann->Gold = 100;
  enter(ann);
  startEvent(86400, {tier(85, 0), tier(50, 3)});
  for (const auto& [rate, told] :
       {std::pair{50, "Recharge on more days of the festival to open this tier."},
        std::pair{85, "Gold: you do not have enough."}}) {
    windows()->open(WindowIds::WINDOW_SHOP_DISCOUNT, rate);
    settle();
    tap(cell(0));
    settle();
    findAll<DiscountBuyContent>(stage.get()).at(0)->buy();
    EXPECT_TRUE(shows(told)) << rate;
    // Closes the pop-up, and then the window goes too, so that the next round's at(0) finds its
    // own pop-up and not one left over.
    stage.tap(Point{2, 2});
    settle();
    windows()->closeWindow();
    settle();
  }
  EXPECT_THAT(server.requests(), Not(Contains("BuyDiscountShopGoods")));
  // No tier has rate 70: the window opens with no cells.
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNT, 70);
  settle();
  EXPECT_TRUE(findAll<DiscountShopCell>(frame).empty());
}

}  // namespace
}  // namespace pelor::test
