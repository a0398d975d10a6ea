#include <span>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/services/Analyze.h"
#include "tests/tour/Tour.h"
#include "tools/sandbox/game/features/TimedShops.h"
#include "ui/discountshop/DiscountShopCell.h"
#include "ui/discountshop/DiscountShopLayer.h"
#include "ui/discountshop/DiscountShopListLayer.h"
#include "ui/goldshop/GlodShopLayer.h"
#include "ui/goldshop/GoldBuyContent.h"
#include "ui/goldshop/GoldShopCell.h"
#include "ui/goldshop/GoldShopGood.h"
#include "ui/market/BackMarketDate.h"
#include "ui/market/BalckMarketCell.h"
#include "ui/market/BlackMarketLayer.h"
#include "ui/market/BlackMarketOpenPane.h"
#include "ui/market/DetailsContent.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::discountshop::DiscountShopCell;
using ui::discountshop::DiscountShopLayer;
using ui::discountshop::DiscountShopListLayer;
using ui::goldshop::GlodShopLayer;
using ui::goldshop::GoldShopCell;
using ui::market::BalckMarketCell;
using ui::market::BlackMarketLayer;
using ui::market::BlackMarketOpenPane;

constexpr int brannoc = 101;
constexpr int soulOfBrannoc = 3101;

Ref<IntInt> pair(int a, int b) {
  auto made = make<IntInt>();
  made->iVal1 = a;
  made->iVal2 = b;
  return made;
}

/// The shops that the server opens for a while: the discount shop's hub, a tier and its buy
/// pop-up; the gold shop and its quantity pop-up; the black market's pages, its reveal and its
/// notice.
class TimedShopsTour : public Tour {
 protected:
  TimedShopsTour() {
    WindowTable::provide<DiscountShopListLayer>(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
    WindowTable::provide<DiscountShopLayer>(WindowIds::WINDOW_SHOP_DISCOUNT);
    WindowTable::provide<GlodShopLayer>(WindowIds::WINDOW_GLODSHOP);
    WindowTable::provide<BlackMarketLayer>(WindowIds::WINDOW_MARKET_LAYER);
  }

  /// The festival as the sandbox's calendar runs it, its tiers and their goods, for four days from
  /// an hour ago; recharged on its first day. An operator's event may ask for other tiers.
  void enterDiscounts(
      std::span<const sandbox::DiscountTier> tiers = sandbox::calendarFestivalTiers()) {
    auto ann = newPlayer();
    ann->Gold = 100;
    ann->RechargeDays = {1};
    ann->DiscountShopItemList = {pair(80, 1)};
    enter(ann);
    const int start = now() - 3600;
    server.push().UpdateDiscountShopInfo(sandbox::discountEvent(start, start + 4 * 86400, tiers));
  }

  /// The calendar's sale, for an hour: one slot partly bought, one sold out.
  void enterGoldShop() {
    auto ann = newPlayer();
    ann->Gold = 50;
    ann->GoldShopItemList = {pair(0, 2), pair(2, 4)};
    enter(ann);
    server.push().UpdateGoldShopInfo(
        sandbox::goldShopSale(now() - 60, now() + 3600, sandbox::calendarSaleSlots()));
  }

  /// 60 soul stones of Brannoc, and his market for two hours, its first offer bought.
  void enterMarket() {
    auto ann = newPlayer();
    ann->ItemList = {ItemDB::Item(soulOfBrannoc, 60)};
    enter(ann);
    auto market = make<BlackMarketDB>();
    market->Time = now() + 7300;
    market->RoleId = brannoc;
    market->ItemState = {pair(0, 1)};
    server.push().UpdateBlackMarket(market);
  }
  void openMarket() {
    windows()->open(WindowIds::WINDOW_MARKET_LAYER);
    advance(1.5);
  }
  void chooseOffer(int type) {
    for (const auto& card : findAll<BalckMarketCell>(frame)) {
      if (card->model()->type() != type) continue;
      tap(card->button());
      break;
    }
    advance(1);
  }
};

TEST_P(TimedShopsTour, DiscountHub) {
  enterDiscounts();
  // The tier titles stand where the English lettering of the pictures wants them.
  Global::analyze.set(make<Analyze>(std::string(Analyze::CHANNEL_EN)));
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
  advance(1.5);
  picture("discount-hub");
  Global::analyze.clear();
}

// Tiers that take more days, as an operator may start them: two and three figures stand between
// the colon and "on every offer".
TEST_P(TimedShopsTour, DiscountHubOfManyDays) {
  const sandbox::DiscountTier tiers[] = {{80, 12}, {50, 100}};
  enterDiscounts(tiers);
  Global::analyze.set(make<Analyze>(std::string(Analyze::CHANNEL_EN)));
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
  advance(1.5);
  picture("discount-hub-many-days");
  Global::analyze.clear();
}

TEST_P(TimedShopsTour, DiscountTier) {
  enterDiscounts();
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNT, 80);
  advance(1.5);
  picture("discount-tier");
  windows()->closeWindow();
  advance(1);
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNT, 50);
  advance(1.5);
  picture("discount-tier-locked");
}

TEST_P(TimedShopsTour, DiscountBuy) {
  enterDiscounts();
  windows()->open(WindowIds::WINDOW_SHOP_DISCOUNT, 80);
  advance(1.5);
  for (const auto& cell : findAll<DiscountShopCell>(frame)) {
    if (cell->index() == 0) tap(cell);
  }
  picture("discount-buy");
}

TEST_P(TimedShopsTour, GoldShop) {
  enterGoldShop();
  windows()->open(WindowIds::WINDOW_GLODSHOP);
  advance(1.5);
  picture("goldshop");
  for (const auto& cell : findAll<GoldShopCell>(frame)) {
    if (cell->index() == 0) tap(cell);
  }
  picture("goldshop-buy");
  // One that the gold does not cover reads red in the pop-up as on its card.
  findAll<ui::goldshop::GoldBuyContent>(stage.get()).at(0)->remove();
  advance(1);
  for (const auto& cell : findAll<GoldShopCell>(frame)) {
    if (cell->goods()->price() > player()->Gold && !cell->goods()->isSold()) {
      tap(cell);
      break;
    }
  }
  advance(1);
  picture("goldshop-buy-short");
}

TEST_P(TimedShopsTour, BlackMarket) {
  enterMarket();
  openMarket();
  picture("blackmarket");
  chooseOffer(2);
  picture("blackmarket-offer");
}

TEST_P(TimedShopsTour, BlackMarketReveal) {
  enterMarket();
  openMarket();
  chooseOffer(2);
  tap(findText("Exchange"));
  advance(0.5);
  // What the crate's stall lists, as the sandbox gives it: its goods, then the hero paid in, whom
  // the player owns, as soul stones.
  const auto asked = server.take<request::BlackMarketBuyRes>();
  RecordList<ResourceDB> rewards;
  for (const auto& [item, count] : sandbox::blackMarketPrizes(asked.type))
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, count, item));
  ASSERT_EQ(rewards.size(), 3U);
  rewards.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, -1, brannoc));
  asked.reply(0, rewards);
  advance(7);
  tap("OK");
  advance(1);
  picture("blackmarket-reveal");
}

TEST_P(TimedShopsTour, BlackMarketNotice) {
  enterMarket();
  windows()->toopTip(make<BlackMarketOpenPane>());
  picture("blackmarket-notice");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, TimedShopsTour, testing::Values(450, 600));

}  // namespace pelor::test
