#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/protocol/Requests.h"
#include "ui/goldshop/GlodShopLayer.h"
#include "ui/goldshop/GoldBuyContent.h"
#include "ui/goldshop/GoldShopCell.h"
#include "ui/goldshop/GoldShopGood.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::goldshop::GlodShopLayer;
using ui::goldshop::GoldBuyContent;
using ui::goldshop::GoldShopCell;

class GoldShop : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }
  int heard() const { return sandbox.game->visit().heard<server::request::BuyGoldShopItem>(); }
  Ref<GoldShopCell> cell() const {
    const auto cells = findAll<GoldShopCell>(stage.get());
    return cells.empty() ? nullptr : cells.front();
  }
  /// Opens the slot's pop-up and waits for its chooser.
  void openSlot() {
    tap(Ref<DisplayObject>(cell()));
    waitUntil([&] {
      const auto popUp = shown<GoldBuyContent>();
      return popUp && popUp->chooser();
    });
    wait(0.3);
  }
  void buy(int count) {
    shown<GoldBuyContent>()->chooser()->setCurrent(count);
    tap(Ref<DisplayObject>(shown<GoldBuyContent>()->buyButton()));
    wait(0.5);
  }
  bool hallOffersTheSale() const {
    return std::ranges::count(findAll<GameImageButton>(stage.get()), "hall/904",
                              &GameImageButton::url) > 0;
  }
  void closeWindow() {
    const auto panes = findAll<WindowsPane>(stage.get());
    ASSERT_FALSE(panes.empty());
    const auto way = WayOut::find(*panes.back());
    ASSERT_TRUE(way);
    tap(way);
    wait(0.5);
  }
  void setGold(int gold) {
    sandbox.game->visit().addGold(gold - sandbox.game->visit().player().Gold.value());
    wait(0.5);
  }
};

TEST_F(GoldShop, TheHallLeadsToTheSaleWhosePiecesAreBoughtUpToTheStock) {
  enterAsNewcomer();
  sandbox.game->act("goldshop.start", {"3600", "22", "5", "30"});
  wait(1);
  tapPicture("hall/904");
  waitUntil([&] { return cell() != nullptr; });
  wait(0.5);
  // The countdown says what it counts to: the sale's end, which closes the window too.
  EXPECT_TRUE(shows("Ends in 59:5"));

  // Four pieces cost 120 gold; none is asked for with 119, nor for a number below 1.
  setGold(119);
  openSlot();
  buy(4);
  EXPECT_TRUE(shows("Gold: you do not have enough."));
  buy(0);
  EXPECT_EQ(heard(), 0);

  setGold(1000);
  buy(3);
  waitUntil([&] { return shown<GoldBuyContent>() == nullptr; });
  EXPECT_EQ(heard(), 1);
  EXPECT_EQ(cell()->goods()->maxCount(), 2);
  EXPECT_FALSE(cell()->showsSold());
  waitUntil([&] { return player()->Gold == 910; });
  // The purchase says what it brought, as the other shops' do.
  waitFor(fmt::format("You gain {} ×3", ItemDB::Item(22, 3)->name()));

  openSlot();
  buy(2);
  waitUntil([&] { return shown<GoldBuyContent>() == nullptr; });
  wait(0.5);
  EXPECT_TRUE(cell()->showsSold());
  waitFor(fmt::format("You gain {} ×2", ItemDB::Item(22, 2)->name()));
  tap(Ref<DisplayObject>(cell()));
  waitFor("Already bought.");
  EXPECT_EQ(heard(), 2);
}

TEST_F(GoldShop, AnEndedSaleIsToldAndARefusedPurchaseSaysWhy) {
  enterAsNewcomer();
  sandbox.game->act("goldshop.start", {"3600", "22", "5", "30"});
  setGold(1000);
  tapPicture("hall/904");
  waitUntil([&] { return cell() != nullptr; });
  wait(0.5);

  // The merchant turns a purchase down for a reason of its own.
  sandbox.game->visit().on<server::request::BuyGoldShopItem>(
      [](sandbox::Visit&, const server::request::BuyGoldShopItem& asked) { asked.reply(-1); });
  openSlot();
  buy(1);
  waitFor("The merchant would not sell it: try again later.");
  ASSERT_TRUE(shown<GoldBuyContent>()) << "ready for another try";
  sandbox::serveGoldShop(sandbox.game->visit());

  // The sale ends while a purchase is on its way: the server tells the end, then refuses.
  sandbox.game->delayMillis = 1500;
  buy(1);
  sandbox.game->act("goldshop.end");
  waitFor("The shop has closed.");
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard(), 2);
  EXPECT_EQ(cell()->goods()->maxCount(), 5);
  stage.tap(Point{5, 5});
  waitUntil([&] { return shown<GoldBuyContent>() == nullptr; });
  tap(Ref<DisplayObject>(cell()));
  waitFor("This has ended.");

  // Back in town, the hall no longer offers the sale.
  closeWindow();
  wait(1);
  EXPECT_FALSE(hallOffersTheSale());
}

}  // namespace
}  // namespace pelor::test
