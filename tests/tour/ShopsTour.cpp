/*
 * Takes pictures of the shop windows in several states and checks one line break in a notice. The
 * fixture's constructor registers the two windows and fills the item, goods and resource sheets.
 * Each test then enters with a player, pushes server state where it needs some, and opens a window
 * or a notice; the market tests also answer the window's request for goods. Ids tie the data
 * together: a goods id in a reply points to a row of the goods sheet, whose ItemId points to the
 * item with its name and icon.
 */
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketItemDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "tests/tour/Tour.h"
#include "ui/shop/ShopListLayer.h"
#include "ui/shop/ShopOpenPane.h"
#include "ui/shop/ShopsCell.h"
#include "ui/shop/ShopsLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::shop::ShopListLayer;
using ui::shop::ShopOpenPane;
using ui::shop::ShopsCell;
using ui::shop::ShopsLayer;

/// The market with a sold goods and a discount (a name as wide as its room beside the ribbon), the
/// offer to sell junk, the hub and the notice. Its carrots, banners and guild goods cost what the
/// sample world's shops ask.
class ShopsTour : public Tour {
 protected:
  ShopsTour() {
    WindowTable::provide<ShopsLayer>(WindowIds::WINDOW_SHOPS);
    WindowTable::provide<ShopListLayer>(WindowIds::WINDOW_SHOPLIST);
    // Described as the sample world describes them, so that the buy pop-up shows what a player
    // reads there. Item 23 bears the longest name of the sample's goods.
    const std::tuple<int, const char*, int, const char*> items[] = {
        {21, "Minor Elixir", 0, "Gives a hero 60 experience."},
        {22, "Elixir", 0, "Gives a hero 300 experience."},
        {13, "Raid Banner", 0, "Wins a mastered level again, without a fight."},
        {41, "Gem Shard", 0, "Sets a gem, or polishes one that is set."},
        {17, "Sweet Carrot", 0, "Your mount's favourite."},
        {10, "Rusty Nail", 100, "Worth a copper to a pedlar, and nothing to you."},
        {11, "Cracked Bead", 250, "Once it was part of a necklace."},
        {12, "Torn Banner", 500, "The colours of a house nobody remembers."},
        {14, "Talent Stone", 0, "Wakes and strengthens a hero's talents."},
        {31, "Traveller's Gift", 0, "Holds all that one needs for the road."},
        {23, "Cinder of the Academy", 0, "Sixty of these awaken Maelis."}};
    for (const auto& [id, name, silver, desc] : items) {
      sheets.add(SheetItemData{
          .ID = id, .Name = name, .Quality = 2, .SellMoney = silver, .Icon = id, .Desc = desc});
    }
    // The columns are goods id, item id, count, currency and price. Currency 1 and 2 match the
    // Silver and Gold rows of the resource sheet below: {101, 21, 5, 1, 6000} is five Minor
    // Elixirs for 6000 Silver, and {103, 22, 2, 2, 40} is two Elixirs for 40 Gold.
    const std::tuple<int, int, int, int, int> rows[] = {
        {101, 21, 5, 1, 6000}, {102, 17, 10, 1, 90000}, {103, 22, 2, 2, 40},
        {104, 13, 5, 1, 4000}, {105, 41, 3, 2, 60},     {106, 23, 4, 2, 75},
        {107, 21, 9, 1, 9000}, {108, 17, 3, 1, 27000},  {109, 41, 1, 2, 25},
        {110, 13, 2, 1, 99999}};
    for (const auto& [id, item, count, type, price] : rows) {
      sheets.add(SheetGoodsData{
          .GoodsId = id, .ItemId = item, .ItemNum = count, .Type = type, .Num = price});
    }
    // The guild shop's, priced in guild seals.
    for (const auto& [id, item, count, seals] :
         {std::tuple{801, 22, 2, 160}, {802, 14, 2, 240}, {803, 31, 1, 400}}) {
      // Only GuildCurrency carries the price here; Type and Num keep their defaults, unlike in the
      // market rows above.
      sheets.add(
          SheetGoodsData{.GoodsId = id, .ItemId = item, .ItemNum = count, .GuildCurrency = seals});
    }
    sheets.add<SheetResourceTypeData>({{.ID = 1, .Name = "Silver"},
                                       {.ID = 2, .Name = "Gold"},
                                       {.ID = Enums::eResourceType_guildMoney,
                                        .Name = "Guild seals",
                                        .Desc = "Given for service to your guild."}});
  }

  // The purse leaves some market goods out of reach at their listed price: 102 at 90000, 108 at
  // 27000 and 110 at 99999 exceed the 20000 Money. The Gold prices, 75 at most, are all covered by
  // 300.
  void enterWith(int vip = 0) {
    const auto record = newPlayer();
    record->Gold = 300;
    record->Money = 20000;
    record->VipLevel = vip;
    enter(record);
  }

  // Opens the market and plays the server's part. Call it after enterWith() and after pushing
  // whatever the market should show from the start. The first advance gives the window time to ask
  // for its goods, since take() needs that request; the second lets the answer reach the screen
  // before a picture.
  void openMarket() {
    windows()->open(WindowIds::WINDOW_SHOPS, 1);
    advance(0.5);
    RecordList<MarketItemDB> goods;
    // The range must match the ten market rows of the constructor. 103 comes back as sold, which
    // leaves nine goods on offer.
    for (int id = 101; id <= 110; ++id) {
      goods.push_back(record<MarketItemDB>([&](auto& item) {
        item.ID = id;
        item.isSold = id == 103 ? 1 : 0;
      }));
    }
    server.take<request::RequestMarketGoods>().reply(0, 2, goods);
    advance(1.5);
  }
};

TEST_P(ShopsTour, Market) {
  enterWith();
  // Pushed before the market opens, so that the cut is already known when the prices are first
  // drawn.
  server.push().UpdateDiscountActions({record<DiscountActionDB>([](auto& cut) {
    cut.ActionId = Enums::DiscountAction_Money;
    cut.Discount = 75;
  })});
  openMarket();
  picture("shops-market");
  tap(findAll<ShopsCell>(stage.get()).at(0));
  advance(1.5);
  picture("shops-market-buy");
}

// A member's guild shop, from the guild window's shop button, with one of its goods bought.
TEST_P(ShopsTour, GuildShop) {
  const auto member = newPlayer();
  member->GuildId = EntityId(7);
  // Enough for each of the three goods alone, the dearest costing 400, but not for all of them:
  // 160 + 240 + 400 = 800.
  member->GuildMoney = 520;
  enter(member);
  server.push().ChangeShopState(record<MarketStateDB>([](auto& m) {
    m.Type = Enums::ShopType_Guild;
    m.MarketState = MarketStateDB::open;
  }));
  windows()->open(WindowIds::WINDOW_SHOPS, int{Enums::ShopType_Guild});
  advance(0.5);
  RecordList<MarketItemDB> goods;
  for (int id = 801; id <= 803; ++id) {
    goods.push_back(record<MarketItemDB>([&](auto& item) {
      item.ID = id;
      item.isSold = id == 802 ? 1 : 0;
    }));
  }
  server.take<request::RequestMarketGoods>().reply(0, 1, goods);
  advance(1.5);
  picture("shops-guild");
}

TEST_P(ShopsTour, JunkForSale) {
  enterWith();
  // These are the items that the constructor gives a SellMoney above 0. Together they are worth 2
  // x 100 + 1 x 250 + 5 x 500 = 2950. They go into the bag before the market opens, because the
  // offer to sell depends on what the bag holds.
  for (const auto& [id, count] : {std::pair{10, 2}, {11, 1}, {12, 5}})
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
  openMarket();
  picture("shops-junk");
}

TEST_P(ShopsTour, Hub) {
  enterWith(8);
  server.push().ChangeShopState(record<MarketStateDB>([&](auto& m) {
    m.Type = 5;
    m.MarketState = MarketStateDB::openForATime;
    // In seconds: 5000 is 1 hour, 23 minutes and 20 seconds, so this shop still has time to run in
    // the picture.
    m.MarketCloseTime = now() + 5000;
  }));
  windows()->open(WindowIds::WINDOW_SHOPLIST);
  advance(1.5);
  picture("shops-hub");
}

// Below the VIP levels that buy the opening, the closed shops say only what opens them.
TEST_P(ShopsTour, HubOfANewcomer) {
  enterWith();
  windows()->open(WindowIds::WINDOW_SHOPLIST);
  advance(1.5);
  picture("shops-hub-newcomer");
}

TEST_P(ShopsTour, OpenedForAWhile) {
  enterWith();
  // The notice is built from a record made here and shown directly, so neither a server push nor a
  // shop window takes part.
  windows()->toopTip(make<ShopOpenPane>(record<MarketStateDB>([&](auto& m) {
    m.Type = 5;
    m.MarketState = MarketStateDB::openForATime;
    m.MarketCloseTime = now() + 7200;
  })));
  advance(1.5);
  picture("shops-opened");
}

// The mystic shop's last hour: "59 min." keeps its number and unit on one line.
TEST_P(ShopsTour, OpenedForItsLastHour) {
  enterWith();
  windows()->toopTip(make<ShopOpenPane>(record<MarketStateDB>([&](auto& m) {
    m.Type = 2;
    m.MarketState = MarketStateDB::openForATime;
    // One second short of an hour, which leaves 59 full minutes; 3600 would make it a whole hour
    // and lose the "59 min." under test.
    m.MarketCloseTime = now() + 3599;
  })));
  advance(1.5);
  picture("shops-opened-last-hour");
  // The notice is recognised by its words. The first field that has them is checked and ends the
  // test, so the failure after the loop is reached only when no field matches; a changed wording
  // cannot pass unnoticed.
  for (const auto& field : findAll<TextField>(stage.get())) {
    if (field->text().find("stays open for") == std::string::npos) continue;
    // Equal heights mean that both words stand on one line; a break between them would put "min"
    // lower.
    EXPECT_EQ(pointOnText(*field, "59").y, pointOnText(*field, "min").y);
    return;
  }
  ADD_FAILURE() << "no notice of the time left";
}

}  // namespace

// Runs each test of the fixture twice, once with 450 and once with 600.
INSTANTIATE_TEST_SUITE_P(Screens, ShopsTour, testing::Values(450, 600));

}  // namespace pelor::test
