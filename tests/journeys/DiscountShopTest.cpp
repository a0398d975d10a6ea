/*
 * Buys from the discount shop as a newcomer, going from the hall's events to the hub of tiers,
 * then to a tier's grid and its buying dialog. The sandbox sets up the event, and the fixture's
 * helpers walk the windows, each waiting for its target before it returns. One purchase goes
 * through; after it, a sold offer, a tier still closed and an ended event are each refused. The
 * count of buy requests runs through the whole test, so its staying at 1 shows that the refusals
 * sent none.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/protocol/Requests.h"
#include "ui/discountshop/DiscountBuyContent.h"
#include "ui/discountshop/DiscountDate.h"
#include "ui/discountshop/DiscountListButtonCell.h"
#include "ui/discountshop/DiscountShopCell.h"
#include "ui/discountshop/DiscountShopLayer.h"
#include "ui/discountshop/DiscountShopListLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/StrikethroughLable.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowsPane.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

using ui::discountshop::DiscountBuyContent;
using ui::discountshop::DiscountListButtonCell;
using ui::discountshop::DiscountShopCell;
using ui::discountshop::DiscountShopLayer;
using ui::discountshop::DiscountShopListLayer;

class DiscountShop : public testing::Test, public Journey {
 protected:
  // The first match on the stage, or null if there is none; waits use it for both the coming and
  // the going of a window.
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }
  int heard() const { return sandbox.game->visit().heard<server::request::BuyDiscountShopGoods>(); }

  /// The hall's timed events, the discount shop's row, and the detail's way there.
  void openHub() {
    wait(0.5);
    tapPicture("hall/911");
    waitUntil([&] { return shown<ui::wonderful::WonderfulLayer>() != nullptr; });
    wait(0.5);
    const auto list = shown<ui::wonderful::WonderfulLayer>()->list();
    const ListCollection& entries = list->dataProvider();
    // The entry is found by its type in the list's data, then scrolled to so that its row is on
    // show. The row is matched by the identity of its data object, not by its place, since the
    // rows on show needn't start at the first entry.
    for (int index = 0; index < entries.length(); ++index) {
      const auto entry = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
      if (!entry || entry->type != Config::DiscountShop) continue;
      list->scrollToDisplayIndex(index);
      wait(0.5);
      for (const auto& row : findAll<ui::wonderful::WonderfulCell>(list)) {
        if (Ref<Object>(row->data().object()) == Ref<Object>(entry)) tap(Ref<DisplayObject>(row));
      }
    }
    waitUntil([&] { return shown<ui::wonderful::WonderfulPane>() != nullptr; });
    wait(0.3);
    const auto detail = shown<ui::wonderful::WonderfulPane>()->item();
    // A failed ASSERT returns from the function it stands in, which must therefore return void.
    ASSERT_TRUE(detail && detail->goTo());
    // The list and the hub each count the time left, in hours and minutes, and by the clock.
    EXPECT_TRUE(shows("Ends within"));
    tap(Ref<DisplayObject>(detail->goTo()));
    waitUntil([&] { return shown<DiscountShopListLayer>() != nullptr; });
    wait(0.5);
  }
  /// The tier's button on the hub: the first for 85, the second for 50.
  void openTier(int place) {
    tap(Ref<DisplayObject>(shown<DiscountShopListLayer>()->tiers().at(place)->button()));
    waitUntil([&] { return shown<DiscountShopLayer>() != nullptr; });
    wait(0.5);
  }
  // Goes by the cell's own index, not by the order in which the search meets the cells; null if no
  // cell has it.
  Ref<DiscountShopCell> cell(int index) const {
    for (const auto& each : findAll<DiscountShopCell>(shown<DiscountShopLayer>())) {
      if (each->index() == index) return each;
    }
    return nullptr;
  }
  Ref<DiscountShopCell> firstCell() const { return cell(0); }
  void closeWindow() {
    // With several panes on the stage, the last one found is taken as the one to close.
    const auto panes = findAll<WindowsPane>(stage.get());
    ASSERT_FALSE(panes.empty());
    const auto way = WayOut::find(*panes.back());
    ASSERT_TRUE(way);
    tap(way);
    wait(0.5);
  }
};

TEST_F(DiscountShop, ATierUnlockedByARechargeDaySellsItsOffersAtItsRate) {
  enterAsNewcomer();
  // An event of 10 days with two tiers: 85 opens after 1 recharge day and 50 after 3. With one day
  // recharged below, the first tier reads "Open" and the second "1/3".
  sandbox.game->act("discount.start", {"10", "85", "1", "50", "3"});
  sandbox.game->act("discount.days", {"1", "0"});
  sandbox.game->visit().addGold(500);
  openHub();
  const auto hub = shown<DiscountShopListLayer>();
  EXPECT_EQ(hub->daysShown(), 10);
  EXPECT_TRUE(shows("Days recharged: 1"));
  EXPECT_TRUE(shows("Time left:")) << testing::PrintToString(visibleTexts());
  ASSERT_EQ(hub->tiers().size(), 2u);
  EXPECT_EQ(hub->tiers()[0]->state()->text(), "Open");
  EXPECT_EQ(hub->tiers()[1]->state()->text(), "1/3");

  openTier(0);
  // Two rows of four fill its grid, which cells fill a column at a time.
  for (int index = 0; index < 8; ++index) EXPECT_TRUE(cell(index)) << index;
  const auto first = firstCell();
  ASSERT_TRUE(first);
  // The 85 tier asks 85% of the list price: 40 * 0.85 = 34.
  EXPECT_EQ(first->goods()->price(), 34);
  EXPECT_EQ(first->listPrice()->text(), "40");
  EXPECT_EQ(first->badge() != nullptr, true);
  tap(Ref<DisplayObject>(first));
  waitUntil([&] { return shown<DiscountBuyContent>() != nullptr; });
  wait(0.5);
  tap("Buy");
  // The dialog goes away by itself once the purchase is through.
  waitUntil([&] { return shown<DiscountBuyContent>() == nullptr; });
  wait(0.5);
  EXPECT_EQ(heard(), 1);
  // 500 gold added less the price of 34 leaves 466, so the newcomer had none before.
  EXPECT_EQ(player()->Gold, 466);
  // The cell is looked up again, so the check holds even if the grid has been rebuilt since the
  // purchase.
  EXPECT_TRUE(firstCell()->showsSold());
  tap(Ref<DisplayObject>(firstCell()));
  waitFor("Already bought.");

  // Back on the hub, the tier that needs three days sells nothing yet.
  closeWindow();
  waitUntil([&] { return shown<DiscountShopListLayer>() != nullptr; });
  wait(0.5);
  openTier(1);
  // The closed tier still opens the buying dialog; the refusal comes only at Buy.
  tap(Ref<DisplayObject>(firstCell()));
  waitUntil([&] { return shown<DiscountBuyContent>() != nullptr; });
  wait(0.5);
  tap("Buy");
  waitFor("Recharge on more days of the festival to open this tier.");
  EXPECT_EQ(heard(), 1);

  // Once the event is over, its goods sell no more.
  sandbox.game->act("discount.clear");
  wait(0.5);
  // The refused purchase left its dialog open; a tap near the stage's corner, outside it, closes
  // it and frees the grid for the next tap.
  stage.tap(Point{4, 4});
  waitUntil([&] { return shown<DiscountBuyContent>() == nullptr; });
  wait(0.5);
  // With the event over, the refusal comes at the cell itself, with no Buy to press.
  tap(Ref<DisplayObject>(firstCell()));
  waitFor("This has ended.");
  EXPECT_EQ(heard(), 1);
}

}  // namespace
}  // namespace pelor::test
