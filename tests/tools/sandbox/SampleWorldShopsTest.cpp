#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/ItemDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "tests/support/base/Folders.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

// The black market shows its mystery hero on every offer; nobody can hire her, so she must not wear
// the look of a hero of the list, which a player would take for that hero.
TEST_F(SampleWorldTest, TheBlackMarketsMysteryHeroLooksLikeNoHeroOfTheList) {
  constexpr int mysteryHero = 39;
  const auto broker = SheetRoleData::findByPK(mysteryHero);
  ASSERT_TRUE(broker);
  for (const auto& hero : SheetPartnerInfoData::getDatas()) {
    const auto role = SheetRoleData::findByPK(hero->RoleId);
    ASSERT_TRUE(role) << hero->RoleId;
    EXPECT_NE(role->Shape, broker->Shape) << role->Name;
  }
}

// The black market's offers cost 20, 50 and 100 soul stones of the hero whose stones the bag holds
// most of, and a bag held at most 10 of any: the market that opens by itself after the veteran's
// third won fight sells it its two cheaper offers, not the dearest; a newcomer's few stones open
// none. What an offer brings names no hero but the one it is paid in: the band's first hero came
// along, so that one offer named three.
TEST_F(SampleWorldTest, TheBlackMarketThatOpensByItselfSellsTheVeteranItsCheaperOffers) {
  for (const bool veteran : {true, false}) {
    SCOPED_TRACE(veteran ? "the veteran" : "a newcomer");
    SandboxClient client;
    client.world.movesByItself = true;
    client.visit->serverId = veteran ? World::veteranServer : World::newServer;
    client.visit->character = veteran ? client.world.find(World::veteranServer, "veteran")
                                      : client.world.create(World::newServer, "newcomer", "Ann", 0);
    ASSERT_TRUE(client.visit->character);
    serveBlackMarket(*client.visit);
    openMarketAfterWin(*client.visit, 3);
    const auto market = client.visit->character->timedShops.blackMarket;
    if (!veteran) {
      EXPECT_FALSE(market);
      continue;
    }
    ASSERT_TRUE(market);
    constexpr int hesk = 107;
    EXPECT_EQ(market->RoleId, hesk);
    std::vector<int> codes;
    std::vector<int> heroes;
    for (const int offer : {0, 1, 2}) {
      client.rpc->BlackMarketBuyRes(offer).callback(
          client.owner, [&](int code, const RecordList<ResourceDB>& rewards) {
            codes.push_back(code);
            for (const auto& reward : rewards) {
              if (reward->Type.value() == Enums::eResourceType_PARTNER)
                heroes.push_back(reward->Arg.value());
            }
          });
      client.flush();
    }
    EXPECT_EQ(heroes, (std::vector<int>{hesk, hesk}));
    EXPECT_EQ(codes, (std::vector<int>{0, 0, -1}));
  }
}

// Nothing in the black market's window says what an offer brings but its stall: the wares written
// on it, each the count and the name of a good, and the signs pictured above them, each as the
// good's own icon draws it. Both must be what its exchange gives, in order: the Pedlar's bundle
// was pictured as one green vial.
TEST_F(SampleWorldTest, EachBlackMarketStallListsAndPicturesWhatItsOfferBrings) {
  std::map<int, std::string> signs;
  {
    std::ifstream icons(test::sourcePath("sample/art/icons/items.svg"));
    bool inTable = false;
    static const std::regex cells(R"(^\s*(\d+)\s*\|\s*(\S+)\s*\|)");
    for (std::string line; std::getline(icons, line);) {
      if (line.find("<item>") != std::string::npos) inTable = true;
      if (line.find("</item>") != std::string::npos) inTable = false;
      std::smatch row;
      if (inTable && std::regex_search(line, row, cells)) signs[std::stoi(row[1])] = row[2];
    }
  }
  ASSERT_GT(signs.size(), 20u);
  std::ifstream art(test::sourcePath("sample/art/market/market.svg"));
  ASSERT_TRUE(art);
  std::vector<std::vector<std::string>> stalls;
  bool inTable = false;
  for (std::string line; std::getline(art, line);) {
    if (line.find("<stall>") != std::string::npos) inTable = true;
    if (line.find("</stall>") != std::string::npos) inTable = false;
    if (!inTable || line.find("stall") == std::string::npos) continue;
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, '|');) {
      const auto first = cell.find_first_not_of(' ');
      cells.push_back(first == std::string::npos
                          ? ""
                          : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    // The name, colour and rays, then three wares and their three signs.
    if (cells.size() == 9) stalls.emplace_back(cells.begin() + 3, cells.end());
  }
  ASSERT_EQ(stalls.size(), 3u) << "the stalls, their wares and their signs";

  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  ASSERT_TRUE(client.visit->character);
  serveBlackMarket(*client.visit);
  constexpr int hesk = 107;
  const auto market = make<BlackMarketDB>();
  market->RoleId = hesk;
  market->Time = client.world.now() + 7800;
  client.visit->character->timedShops.blackMarket = market;
  const auto hero = SheetPartnerInfoData::findByPK(hesk);
  ASSERT_TRUE(hero);
  client.visit->addItem(hero->SoulStoneID, 170);
  for (const int offer : {0, 1, 2}) {
    std::vector<std::string> brought;
    std::vector<std::string> pictured;
    client.rpc->BlackMarketBuyRes(offer).callback(
        client.owner, [&](int code, const RecordList<ResourceDB>& rewards) {
          EXPECT_EQ(code, 0);
          for (const auto& reward : rewards) {
            if (reward->Type.value() != Enums::eResourceType_Item) continue;
            const auto item = SheetItemData::findByPK(reward->Arg.value());
            brought.push_back(fmt::format("{} {}", reward->Num.value(), item ? item->Name : "?"));
            pictured.push_back(signs[reward->Arg.value()]);
          }
        });
    client.flush();
    const auto& stall = stalls[static_cast<std::size_t>(offer)];
    const std::vector<std::string> wares(stall.begin(), stall.begin() + 3);
    const std::vector<std::string> drawn(stall.begin() + 3, stall.end());
    ASSERT_EQ(brought.size(), wares.size()) << "offer " << offer;
    for (std::size_t i = 0; i < wares.size(); ++i)
      EXPECT_TRUE(wares[i].starts_with(brought[i])) << wares[i] << " for " << brought[i];
    EXPECT_EQ(drawn, pictured) << "offer " << offer;
  }
}

// The fair's picture on its hub shows goods changing hands: the signs on its left stall must be
// those of the items that its offers take, and on its right stall those of the goods they give, in
// the order of the offers, as the items' own icons draw them.
TEST_F(SampleWorldTest, TheTradingFairsPictureShowsTheGoodsThatItTrades) {
  const auto lines = [](const char* path) {
    std::ifstream file(test::sourcePath(path));
    std::vector<std::string> read;
    for (std::string line; std::getline(file, line);) read.push_back(line);
    return read;
  };
  std::map<int, std::string> signs;
  bool inTable = false;
  for (const auto& line : lines("sample/art/icons/items.svg")) {
    if (line.find("<item>") != std::string::npos) inTable = true;
    if (line.find("</item>") != std::string::npos) inTable = false;
    std::smatch row;
    static const std::regex cells(R"(^\s*(\d+)\s*\|\s*(\S+)\s*\|)");
    if (inTable && std::regex_search(line, row, cells)) signs[std::stoi(row[1])] = row[2];
  }
  ASSERT_GT(signs.size(), 20u);
  std::vector<std::string> drawn;
  static const std::regex emoji(R"(<emoji[^>]*>([^<]+)</emoji>)");
  for (const auto& line : lines("sample/art/tradinggacha/tradinggacha.svg")) {
    std::smatch found;
    if (std::regex_search(line, found, emoji)) drawn.push_back(found[1]);
  }

  SandboxClient client;
  const auto character = client.world.create(World::newServer, "trader", "Trader", 0);
  client.visit->character = character;
  enterTradingGacha(*client.visit);
  ASSERT_TRUE(character->tradingGacha);
  std::vector<std::string> taken;
  std::vector<std::string> given;
  const auto add = [&](std::vector<std::string>& to, int id) {
    if (std::ranges::find(taken, signs[id]) == taken.end() &&
        std::ranges::find(given, signs[id]) == given.end())
      to.push_back(signs[id]);
  };
  for (const auto& offer : character->tradingGacha->Items) {
    for (const auto& need : offer->NeedItems) add(taken, need->Id.value());
  }
  for (const auto& offer : character->tradingGacha->Items) add(given, offer->Item->Arg.value());
  auto traded = taken;
  traded.insert(traded.end(), given.begin(), given.end());
  EXPECT_EQ(drawn, traded);
}

// A shop's price label shortens an amount from 100,000 on to thousands or millions, so that a price
// of 9,999,999 read "9M": every price of the shops' goods reads back as the amount that it takes.
TEST_F(SampleWorldTest, EveryPriceOfTheShopsGoodsReadsAsWhatItTakes) {
  const auto readBack = [](const std::string& label) {
    const auto endsWith = [&](const std::string& unit) {
      return !unit.empty() && label.ends_with(unit);
    };
    const std::int64_t unit = endsWith(Lang::HundredMillion()) ? 1'000'000
                              : endsWith(Lang::TenThousand())  ? 1'000
                                                               : 1;
    return std::stoll(label) * unit;
  };
  const auto goods = SheetGoodsData::getDatas();
  ASSERT_GT(goods.size(), 50u);
  for (const auto& row : goods) {
    for (const int price :
         {row->Num, row->ExpeditionCurrency, row->ArenaCurrency, row->GuildCurrency}) {
      EXPECT_EQ(readBack(Common::getCurrencyNumber(price)), price) << row->GoodsId;
    }
  }
}

// A good sold for silver in two shops costs about as much a piece in each: the market sold five
// raid banners for 15 silver, where the mystic shop asks 8000 for ten.
TEST_F(SampleWorldTest, AGoodSoldForSilverInTwoShopsCostsAboutAsMuchAPieceInEach) {
  std::map<int, std::pair<double, double>> pieceRange;
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->Type != 1 || row->Num <= 0 || row->ItemNum <= 0) continue;
    const double piece = static_cast<double>(row->Num) / row->ItemNum;
    auto [it, fresh] = pieceRange.try_emplace(row->ItemId, piece, piece);
    it->second.first = std::min(it->second.first, piece);
    it->second.second = std::max(it->second.second, piece);
  }
  for (const auto& [item, range] : pieceRange) {
    EXPECT_LE(range.second, 2 * range.first) << "item " << item;
  }
}

// A good costs about as much a piece wherever one currency buys it: the gem shop sold a Dawn Shard
// for 300 gold and the mystic shop two for 200, the caravan three raid banners for 250 tokens where
// the arena sells five for 150 medals, and the caravan's Talent Stone cost three of its Elixirs,
// the arena's one. A shop that opens only for a while (the mystic shop, the gem shop) asks no more
// than the market, which is always open, and about as much as the other such shop; the fights'
// three currencies buy at prices of one scale. A bargain is one, and shows its list price struck
// through, what a shop asks for as many: the festival sold an Elixir pair for 160 gold at its first
// rate, where the market asks 40, and struck through 54 gold for three Gem Shards beside the
// market's three for 60 on the same days, 18 a piece of its pack of ten. The king's war shop, open
// some days of the month, is one more such shop: it sold one Sweet Carrot for 20 gold where the
// market then sold five for 20; and so is the gold shop's weekend sale, whose cells show a price
// alone: it asked a quarter to a third less than every other shop.
TEST_F(SampleWorldTest, AGoodCostsAboutAsMuchAPieceInEveryShopAndNoMoreWhereTheShopOpensForAWhile) {
  enum class Kind { always, forAWhile, fights, bargain };
  constexpr int fights = 0;
  constexpr int silver = 1;
  constexpr int gold = 2;
  /// What a shop asks for a piece of a good, the price struck through beside it, if any, and how
  /// many pieces the price buys.
  struct Price {
    std::string shop;
    Kind kind;
    int item;
    int currency;
    double piece;
    double listed;
    int count = 1;
  };
  std::vector<Price> prices;
  const std::map<int, std::pair<const char*, Kind>> shops = {
      {1, {"market", Kind::always}},      {2, {"mystic shop", Kind::forAWhile}},
      {5, {"gem shop", Kind::forAWhile}}, {3, {"caravan", Kind::fights}},
      {4, {"arena shop", Kind::fights}},  {8, {"guild shop", Kind::fights}}};
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->ItemNum <= 0) continue;
    const auto& [shop, kind] = shops.at(row->GoodsId / 100);
    const auto add = [&](int currency, int price) {
      const double piece = 1.0 * price / row->ItemNum;
      prices.push_back({shop, kind, row->ItemId, currency, piece, piece, row->ItemNum});
    };
    if (row->Num > 0) add(row->Type == 2 ? gold : silver, row->Num);
    for (const int price : {row->ExpeditionCurrency, row->ArenaCurrency, row->GuildCurrency}) {
      if (price > 0) add(fights, price);
    }
  }
  // The calendar's festival of bargains at each of its rates, then the gold shop's sale.
  SandboxClient client;
  client.world.movesByItself = true;
  client.visit->serverId = World::newServer;
  client.visit->character = client.world.create(World::newServer, "ann", "Ann", 0);
  // The king's war shop, which sells for some days of the month, its goods for gold among them.
  client.rpc->handle_UpdateKingsWarShopInfo(
      client.owner, [&](int, int, const RecordList<KingsWarShopItemDB>& shelf) {
        for (const auto& offer : shelf) {
          if (!offer || offer->Type != 0) continue;
          const double piece = offer->ItemPrice.value();
          prices.push_back({"war shop", Kind::forAWhile, offer->ItemId, gold, piece, piece});
        }
      });
  enterKingWar(*client.visit);
  client.flush();
  ASSERT_TRUE(std::ranges::any_of(prices, [](const Price& p) { return p.shop == "war shop"; }));
  enterCalendar(*client.visit);
  const auto festival = client.visit->character->timedShops.discountShop;
  ASSERT_TRUE(festival && !festival->ShopInfo.empty());
  for (const auto& tier : festival->ShopInfo) {
    for (const auto& offer : tier->Items) {
      const double price = std::ceil(offer->ItemPrice.value() * tier->Discount.value() / 100.0);
      prices.push_back({fmt::format("festival at {}%", tier->Discount.value()), Kind::bargain,
                        offer->ItemId, gold, price / offer->ItemNum,
                        1.0 * offer->ItemPrice.value() / offer->ItemNum, offer->ItemNum.value()});
    }
  }
  client.world.advance(std::chrono::milliseconds(std::chrono::days(4)).count());
  const auto sale = client.visit->character->timedShops.goldShop;
  ASSERT_TRUE(sale && !sale->Items.empty());
  for (const auto& slot : sale->Items) {
    const double piece = slot->ItemPrice.value();
    prices.push_back({"gold shop's sale", Kind::forAWhile, slot->ItemId, gold, piece, piece});
  }

  // The cheapest and the dearest piece of a good in a currency among the shops that `among` takes.
  const auto range = [&](int item, int currency, const auto& among) {
    std::optional<std::pair<double, double>> whole;
    for (const Price& price : prices) {
      if (price.item != item || price.currency != currency || !among(price)) continue;
      if (!whole) whole.emplace(price.piece, price.piece);
      whole->first = std::min(whole->first, price.piece);
      whole->second = std::max(whole->second, price.piece);
    }
    return whole;
  };
  const auto of = [](std::vector<Kind> kinds) {
    return [kinds = std::move(kinds)](const Price& price) {
      return std::ranges::find(kinds, price.kind) != kinds.end();
    };
  };
  for (const Price& price : prices) {
    const auto item = SheetItemData::findByPK(price.item);
    SCOPED_TRACE(fmt::format("{} in the {}, currency {}", item ? item->Name : "?", price.shop,
                             price.currency));
    switch (price.kind) {
      case Kind::always:
        break;
      case Kind::forAWhile: {
        // The shop's cheapest pack against the market's.
        const auto here = range(price.item, price.currency,
                                [&](const Price& other) { return other.shop == price.shop; });
        if (const auto always = range(price.item, price.currency, of({Kind::always}))) {
          EXPECT_LE(here->first, always->first);
        }
        const auto forAWhile = range(price.item, price.currency, of({Kind::forAWhile}));
        EXPECT_LE(forAWhile->second, 1.5 * forAWhile->first);
        break;
      }
      case Kind::fights: {
        // A token, a medal and a seal are worth as much: a good costs about as many of each.
        const auto all = range(price.item, fights, of({Kind::fights}));
        EXPECT_LE(all->second, 1.25 * all->first);
        break;
      }
      case Kind::bargain: {
        // The gold shop's sale runs on other days than the festival's, at the market's sale
        // prices: the festival's bargains are weighed against the shops of their own days.
        const auto elsewhere = range(price.item, gold, [&](const Price& other) {
          return of({Kind::always, Kind::forAWhile})(other) && other.shop != "gold shop's sale";
        });
        ASSERT_TRUE(elsewhere) << "a bargain that no shop's price shows to be one";
        // The price struck through is what a shop of its days asks for as many, in its packs
        // that make the count, or else as many of the cheapest piece.
        std::optional<double> inPacks;
        for (const Price& other : prices) {
          if (other.item == price.item && other.currency == gold &&
              price.count % other.count == 0 && of({Kind::always, Kind::forAWhile})(other) &&
              other.shop != "gold shop's sale")
            inPacks = std::min(inPacks.value_or(other.piece), other.piece);
        }
        EXPECT_DOUBLE_EQ(price.listed, inPacks.value_or(elsewhere->first))
            << "a piece struck through, of " << price.count;
        EXPECT_LT(price.piece, elsewhere->first);
        break;
      }
    }
  }
  // And the fights' currencies stand at one rate to gold: the guild shop asked 600 seals for a
  // Star Crystal and 300 for a Golden Corn, twice as many a gold piece as for its Elixirs.
  const auto perGoldPiece = [&](const Price& price) -> std::optional<double> {
    if (price.kind != Kind::fights) return std::nullopt;
    const auto inGold = range(price.item, gold, of({Kind::always, Kind::forAWhile}));
    if (!inGold) return std::nullopt;
    return price.piece / inGold->first;
  };
  double cheapest = std::numeric_limits<double>::max();
  for (const Price& price : prices) {
    if (const auto rate = perGoldPiece(price)) cheapest = std::min(cheapest, *rate);
  }
  for (const Price& price : prices) {
    const auto rate = perGoldPiece(price);
    if (!rate) continue;
    const auto item = SheetItemData::findByPK(price.item);
    EXPECT_LE(*rate, 1.5 * cheapest)
        << fmt::format("{} in the {}: {:.2f} a gold piece, against {:.2f} at the cheapest",
                       item ? item->Name : "?", price.shop, *rate, cheapest);
  }
}

// Nothing sold for silver opens into silver: the silver purse holds 1500, and the market sold it
// for 3000, the mystic shop two for 4000.
TEST_F(SampleWorldTest, NoGoodSoldForSilverOpensIntoSilver) {
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->Type != 1) continue;
    const auto item = SheetItemData::findByPK(row->ItemId);
    // Hero experience and a VIP level are the two uses that open no bundle.
    if (!item || item->UseEffect <= 0 || item->UseEffect == 1 || item->UseEffect == 4) continue;
    for (const auto& reward : SheetRewardData::findByID(item->UseArg1)) {
      EXPECT_NE(reward->rewardType, Enums::eResourceType_Money) << "goods " << row->GoodsId;
    }
  }
}

}  // namespace
}  // namespace pelor::sandbox
