#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/services/Analyze.h"
#include "tests/tour/Tour.h"
#include "ui/discountshop/DiscountShopCell.h"
#include "ui/discountshop/DiscountShopLayer.h"
#include "ui/discountshop/DiscountShopListLayer.h"
#include "ui/goldshop/GlodShopLayer.h"
#include "ui/goldshop/GoldShopCell.h"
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

Ref<GoldShopItemDB> offer(int item, int count, int price) {
  auto made = make<GoldShopItemDB>();
  made->ItemId = item;
  made->ItemNum = count;
  made->ItemPrice = price;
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

  /// The festival as the sandbox runs it: four days, tier 80 open at once, tier 50 after two days
  /// of recharge; recharged on its first day. Each tier offers eight goods, as the sandbox's do.
  void enterDiscounts(std::pair<int, int> first = {80, 0}, std::pair<int, int> second = {50, 2}) {
    auto ann = newPlayer();
    ann->Gold = 100;
    ann->RechargeDays = {1};
    ann->DiscountShopItemList = {pair(80, 1)};
    enter(ann);
    auto event = make<DiscountShopDB>();
    event->StartTime = now() - 3600;
    event->EndTime = now() - 3600 + 4 * 86400;
    for (const auto& [rate, days] : {first, second}) {
      auto tier = make<DiscountShopInfoDB>();
      tier->Discount = rate;
      tier->RechargeDays = days;
      tier->Items = {offer(22, 2, 40),  offer(23, 1, 120), offer(18, 3, 135), offer(14, 5, 150),
                     offer(17, 10, 40), offer(97, 1, 90),  offer(41, 3, 45),  offer(400, 2, 200)};
      event->ShopInfo.push_back(tier);
    }
    server.push().UpdateDiscountShopInfo(event);
  }

  /// A sale of an hour of eight goods, as the sandbox's: one slot partly bought, one sold out.
  void enterGoldShop() {
    auto ann = newPlayer();
    ann->Gold = 50;
    ann->GoldShopItemList = {pair(0, 2), pair(2, 4)};
    enter(ann);
    auto sale = make<GoldShopDB>();
    sale->StartTime = now() - 60;
    sale->EndTime = now() + 3600;
    sale->Items = {offer(22, 5, 15), offer(23, 3, 80), offer(400, 4, 45), offer(97, 3, 60),
                   offer(14, 5, 20), offer(17, 10, 3), offer(18, 2, 35),  offer(41, 5, 12)};
    server.push().UpdateGoldShopInfo(sale);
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
  enterDiscounts({80, 12}, {50, 100});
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
  RecordList<ResourceDB> rewards;
  for (const auto& [item, count] : {std::pair{23, 1}, {22, 3}, {14, 5}})
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, count, item));
  rewards.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, -1, brannoc));
  server.take<request::BlackMarketBuyRes>().reply(0, rewards);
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
