#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/ItemDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

/// A price in gold of a piece of a good, and the shop that asks it.
struct GoldPiece {
  double price;
  std::string shop;
};

/// A bound that one good's price a piece keeps in every shop that takes gold: a piece of a larger
/// pack costs at most a tenth less than a single one, and no shop asks more.
constexpr double oneGoodsBound = 1.12;

/// The cheapest piece of each good in the sample world's shops at their list prices, by currency,
/// and every piece that the caravan, the arena and the guild ask in their own currencies. Gold
/// counts every shop that asks its list price in it: the refreshable shops' packs, the Royal Shop,
/// and the festival's list prices, which it strikes through. The gold shop's sale, which runs with
/// the market's, is weighed against the prices of its days.
struct ShopPieces {
  std::map<int, double> gold;
  std::map<int, double> silver;
  std::map<int, std::vector<double>> fights;
  std::map<int, std::vector<GoldPiece>> goldPieces;

  ShopPieces() {
    const auto keep = [](std::map<int, double>& cheapest, int item, double piece) {
      const auto [at, added] = cheapest.emplace(item, piece);
      if (!added) at->second = std::min(at->second, piece);
    };
    const auto keepGold = [&](int item, double piece, std::string shop) {
      keep(gold, item, piece);
      goldPieces[item].push_back({piece, std::move(shop)});
    };
    for (const auto& row : SheetGoodsData::getDatas()) {
      if (row->ItemNum <= 0) continue;
      const double count = row->ItemNum;
      if (row->Num > 0 && row->Type == 2) {
        keepGold(row->ItemId, row->Num / count, fmt::format("goods {}", row->GoodsId));
      } else if (row->Num > 0) {
        keep(silver, row->ItemId, row->Num / count);
      }
      for (const int price : {row->ExpeditionCurrency, row->ArenaCurrency, row->GuildCurrency}) {
        if (price > 0) fights[row->ItemId].push_back(price / count);
      }
    }
    for (const auto& goods : kingWarShopShelf()) {
      if (goods->Type == 0) keepGold(goods->ItemId, goods->ItemPrice.value(), "the Royal Shop");
    }
    const auto festival = discountEvent(0, 1, calendarFestivalTiers());
    for (const auto& slot : festival->ShopInfo.at(0)->Items) {
      keepGold(slot->ItemId, slot->ItemPrice.value() / double(slot->ItemNum.value()),
               "the festival's list");
    }
  }

  /// What silver buys of a gold piece: the middle one of the goods that both buy.
  double silverPerGold() const {
    std::vector<double> rates;
    for (const auto& [item, piece] : gold) {
      if (const auto inSilver = silver.find(item); inSilver != silver.end())
        rates.push_back(inSilver->second / piece);
    }
    if (rates.empty()) return 0;
    std::ranges::sort(rates);
    return rates[rates.size() / 2];
  }

  /// A good's worth in gold: its cheapest piece for gold, or else for silver.
  std::optional<double> worth(int item) const {
    if (const auto inGold = gold.find(item); inGold != gold.end()) return inGold->second;
    const double rate = silverPerGold();
    if (const auto inSilver = silver.find(item); inSilver != silver.end() && rate > 0)
      return inSilver->second / rate;
    return std::nullopt;
  }
};

std::string nameOf(int item) {
  const auto row = SheetItemData::findByPK(item);
  return row ? row->Name : fmt::format("item {}", item);
}

class PriceScaleTest : public testing::Test {
 protected:
  test::TestRuntime runtime;
  test::TestContent content;
};

// A good that silver buys as well as gold costs in silver what it costs in gold at the one rate of
// silver to a gold piece, within the bound of one good's prices, and a pack of one size asks one
// price in silver in every shop: the gem shop sold Gem Shards at 3000 silver a piece, a third of
// their 20 gold, one Star Crystal for 55000 silver where the market asked 60000 (and 100 gold, some
// 45000), and the mystic shop three Grand Elixirs for 90000, half of their gold price.
TEST_F(PriceScaleTest, SilverBuysAGoodAtTheRateAtWhichItBuysTheOthers) {
  const ShopPieces shops;
  const double rate = shops.silverPerGold();
  EXPECT_NEAR(rate, 450, 50);
  int both = 0;
  for (const auto& [item, piece] : shops.silver) {
    const auto inGold = shops.gold.find(item);
    if (inGold == shops.gold.end()) continue;
    ++both;
    const double asked = piece / inGold->second;
    EXPECT_LE(asked, rate * oneGoodsBound) << nameOf(item) << ": " << piece << " silver a piece";
    EXPECT_GE(asked, rate / oneGoodsBound) << nameOf(item) << ": " << piece << " silver a piece";
  }
  EXPECT_GE(both, 5);
  std::map<std::pair<int, int>, std::vector<int>> packs;
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->ItemNum > 0 && row->Num > 0 && row->Type == 1)
      packs[{row->ItemId, row->ItemNum}].push_back(row->Num);
  }
  for (const auto& [pack, prices] : packs) {
    const auto [cheapest, dearest] = std::ranges::minmax(prices);
    EXPECT_EQ(cheapest, dearest) << nameOf(pack.first) << " ×" << pack.second;
  }
}

// A token, a medal and a seal are worth as much, some four a gold piece: the guild asked 110 seals
// for a Talent Stone where the arena asked 100 medals, and the fights' goods that only silver buys
// elsewhere stood at no rate at all (a Minor Elixir 20 medals, some eight a gold piece's worth).
TEST_F(PriceScaleTest, TheFightShopsAskOnePriceOfAboutFourAGoldPieceForEveryGood) {
  const ShopPieces shops;
  EXPECT_NEAR(shops.silverPerGold(), 450, 50);
  int rated = 0;
  for (const auto& [item, pieces] : shops.fights) {
    SCOPED_TRACE(nameOf(item));
    const auto [cheapest, dearest] = std::ranges::minmax(pieces);
    EXPECT_DOUBLE_EQ(cheapest, dearest);
    const auto worth = shops.worth(item);
    if (!worth) continue;
    ++rated;
    EXPECT_GE(dearest / *worth, 3.5) << dearest << " against a worth of " << *worth << " gold";
    EXPECT_LE(dearest / *worth, 4.5) << dearest << " against a worth of " << *worth << " gold";
  }
  // Every good of the fight shops has a worth but the guild's Traveller's Gift.
  EXPECT_EQ(rated + 1, std::ssize(shops.fights));
}

// One good costs about as much a piece in every shop that takes gold, a larger pack a little less,
// a pack of one size one price in every shop, and a shop that shows a price alone asks no less
// than the cheapest pack elsewhere. A Gem Shard cost 15 gold a piece in the mystic shop's pack of
// ten, 18 in the market's and 20 in its pack of three, and two Star Crystals 180 gold in the mystic
// shop and 190 in the gem shop: prices of one good that a player meets on one day.
TEST_F(PriceScaleTest, EveryShopThatTakesGoldAsksAboutThePriceThatTheOthersAskForAGood) {
  const ShopPieces shops;
  for (const auto& [item, pieces] : shops.goldPieces) {
    SCOPED_TRACE(nameOf(item));
    const auto [cheapest, dearest] =
        std::ranges::minmax(pieces, {}, [](const GoldPiece& piece) { return piece.price; });
    EXPECT_LE(dearest.price, cheapest.price * oneGoodsBound)
        << dearest.shop << " asks " << dearest.price << ", " << cheapest.shop << " "
        << cheapest.price;
    double packs = dearest.price;
    for (const auto& piece : pieces) {
      if (piece.shop.starts_with("goods ")) packs = std::min(packs, piece.price);
    }
    for (const auto& piece : pieces) {
      if (piece.shop.starts_with("goods ")) continue;
      EXPECT_GE(piece.price, packs) << piece.shop << " asks less than every shop's pack";
    }
  }
  std::map<std::pair<int, int>, std::vector<int>> packs;
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->ItemNum > 0 && row->Num > 0 && row->Type == 2)
      packs[{row->ItemId, row->ItemNum}].push_back(row->Num);
  }
  for (const auto& [pack, prices] : packs) {
    const auto [cheapest, dearest] = std::ranges::minmax(prices);
    EXPECT_EQ(cheapest, dearest) << nameOf(pack.first) << " ×" << pack.second;
  }
  // The festival's eight goods, and the Royal Shop's Sweet Carrot, have a price in a refreshable
  // shop to agree with.
  for (const auto& slot : calendarSaleSlots()) {
    ASSERT_TRUE(shops.goldPieces.contains(slot.itemId));
    EXPECT_GE(shops.goldPieces.at(slot.itemId).size(), 2u) << nameOf(slot.itemId);
  }
}

// The gold shop's sale runs on the days of the market's sale and shows a price alone, so each
// piece asks what a player pays for it at the cheapest on those days, in a shop, the market's goods
// at its sale's rate, or at the Traders' Fair, which runs all week, for goods bought at those
// prices: no less, no more than a larger pack's saving, and for a good of the market no more than
// its sale asks. The gold shop asked 20 gold an Elixir where the market's sale asked 16, a sale
// dearer by a quarter than the other sale of its days; and 100 for a Dawn Shard beside its own
// Elixirs at 16, five of which the fair takes for one: 80 gold.
TEST_F(PriceScaleTest, TheGoldShopsSaleAsksWhatTheCheapestShopAsksOnItsDaysTheMarketsSaleCounted) {
  SandboxClient client;
  client.visit->character = client.world.create(World::newServer, "ann", "Ann", 0);
  ASSERT_TRUE(renewTimedEvents(client.world, 0, 7 * 86400));
  const auto& discounts = client.world.timedEvents->discounts;
  const auto sale = std::ranges::find_if(discounts, [](const auto& discount) {
    return discount->ActionId == Enums::DiscountAction_Money;
  });
  ASSERT_NE(sale, discounts.end());
  const int rate = (*sale)->Discount.value();
  ASSERT_LT(rate, 100);
  std::map<int, double> cheapest;
  // The size of the market's smallest pack of a good, and what its sale asks a piece of it.
  std::map<int, std::pair<int, double>> marketsSale;
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->ItemNum <= 0 || row->Num <= 0 || row->Type != 2) continue;
    // The market's goods at their sale price, which the client rounds up.
    const bool market = row->GoodsId / 100 == Enums::ShopType_Money;
    const double pack = market ? std::ceil(row->Num * rate / 100.0) : row->Num;
    const double piece = pack / row->ItemNum;
    const auto [at, added] = cheapest.emplace(row->ItemId, piece);
    if (!added) at->second = std::min(at->second, piece);
    if (market) {
      const auto [smallest, first] =
          marketsSale.emplace(row->ItemId, std::pair{row->ItemNum, piece});
      if (!first && row->ItemNum < smallest->second.first) smallest->second = {row->ItemNum, piece};
    }
  }
  // What a trade of the fair costs in the goods that it takes, bought where they cost the least.
  const int now = client.world.now();
  runTradingGacha(*client.visit, now, now + 3600, "Traders' Fair", "");
  const auto& fair = client.visit->character->tradingGacha;
  ASSERT_TRUE(fair);
  for (const auto& offer : fair->Items) {
    double asked = 0;
    for (const auto& need : offer->NeedItems) {
      ASSERT_TRUE(cheapest.contains(need->Id.value())) << nameOf(need->Id.value());
      asked += cheapest.at(need->Id.value()) * need->Num.value();
    }
    const auto [at, added] = cheapest.emplace(offer->Item->Arg.value(), asked);
    if (!added) at->second = std::min(at->second, asked);
  }
  for (const auto& slot : calendarSaleSlots()) {
    SCOPED_TRACE(nameOf(slot.itemId));
    ASSERT_TRUE(cheapest.contains(slot.itemId));
    const double least = cheapest.at(slot.itemId);
    EXPECT_GE(slot.price, least) << "below every shop and trade of its days";
    EXPECT_LE(slot.price, least * oneGoodsBound)
        << "where a shop or a trade of its days asks " << least;
    // Beside the market's sale of the same days, the gold shop's is no dearer for a piece.
    if (const auto market = marketsSale.find(slot.itemId); market != marketsSale.end()) {
      EXPECT_LE(slot.price, market->second.second)
          << "where the market's sale asks " << market->second.second;
    }
  }
}

// The festival's goods at each of its rates cost no more than a trade at the Traders' Fair of the
// same week makes them of its other goods at that rate: a Star Crystal at 80 gold beside three
// Talent Stones at 24, the fair's price of one.
TEST_F(PriceScaleTest, NoTradeAtTheFairMakesAGoodOfTheFestivalCheaperOutOfItsOwnGoods) {
  SandboxClient client;
  client.visit->character = client.world.create(World::newServer, "ann", "Ann", 0);
  const int now = client.world.now();
  runTradingGacha(*client.visit, now, now + 3600, "Traders' Fair", "");
  const auto& fair = client.visit->character->tradingGacha;
  ASSERT_TRUE(fair);
  const auto festival = discountEvent(0, 1, calendarFestivalTiers());
  int weighed = 0;
  for (const auto& tier : festival->ShopInfo) {
    const int rate = tier->Discount.value();
    std::map<int, double> pieces;
    for (const auto& offer : tier->Items) {
      pieces[offer->ItemId] =
          std::ceil(offer->ItemPrice.value() * rate / 100.0) / offer->ItemNum.value();
    }
    for (const auto& offer : fair->Items) {
      const int item = offer->Item->Arg.value();
      if (!pieces.contains(item)) continue;
      double asked = 0;
      for (const auto& need : offer->NeedItems) {
        ASSERT_TRUE(pieces.contains(need->Id.value())) << nameOf(need->Id.value());
        asked += pieces.at(need->Id.value()) * need->Num.value();
      }
      ++weighed;
      EXPECT_LE(pieces.at(item), asked) << nameOf(item) << " at " << rate << "%";
    }
  }
  EXPECT_EQ(weighed, 4) << "the Star Crystal and the Dawn Shard at both rates";
}

// A trade at the Traders' Fair asks goods worth about what the shops ask in gold for what it
// brings, within the bound of one good's prices: a Dawn Shard, 100 gold in the shops, took a
// Talent Stone and ten Elixirs, 230 gold's worth, and a Star Crystal, 90 gold at the least, two
// Talent Stones, 60.
TEST_F(PriceScaleTest, ATradeAtTheFairAsksGoodsWorthWhatItBringsCostsInGold) {
  const ShopPieces shops;
  SandboxClient client;
  client.visit->character = client.world.create(World::newServer, "ann", "Ann", 0);
  const int now = client.world.now();
  runTradingGacha(*client.visit, now, now + 3600, "Traders' Fair", "");
  const auto& fair = client.visit->character->tradingGacha;
  ASSERT_TRUE(fair);
  ASSERT_FALSE(fair->Items.empty());
  for (const auto& offer : fair->Items) {
    ASSERT_EQ(offer->Item->Type.value(), Enums::eResourceType_Item);
    const int item = offer->Item->Arg.value();
    SCOPED_TRACE(nameOf(item));
    const auto brought = shops.worth(item);
    ASSERT_TRUE(brought);
    double asked = 0;
    for (const auto& need : offer->NeedItems) {
      const auto piece = shops.worth(need->Id.value());
      ASSERT_TRUE(piece) << nameOf(need->Id.value());
      asked += *piece * need->Num.value();
    }
    EXPECT_LE(asked, *brought * oneGoodsBound) << asked << " gold's worth for " << *brought;
    EXPECT_GE(asked * oneGoodsBound, *brought) << asked << " gold's worth for " << *brought;
  }
}

// A feed with gold asks 20 gold for each item that it stands in for; the market sold five Sweet
// Carrots for 20 gold and the gold shop's sale ten at 3 a piece, so that "Feed with gold" asked 60
// gold for what 9 gold bought.
TEST_F(PriceScaleTest, AFeedWithGoldAsksWhatTheShopsAskForTheItemsThatItStandsIn) {
  const ShopPieces shops;
  for (const auto& [level, itemId] : {std::pair{4, 17}, {12, 18}}) {
    SCOPED_TRACE(nameOf(itemId));
    const auto row = SheetMountData::findByPK(level);
    ASSERT_TRUE(row);
    SandboxClient client;
    client.visit->character = client.world.create(World::newServer, "ann", "Ann", 0);
    Player& player = *client.visit->character->player;
    player.MountLevel = level;
    player.Gold = 10000;
    serveMount(*client.visit);
    int result = -100;
    client.rpc->FeedMount(1, 1).callback(client.owner,
                                         [&](int answer, int, int) { result = answer; });
    client.flush();
    ASSERT_EQ(result, 0);
    const double perItem = (10000 - player.Gold.value()) / double(row->FeedCost);
    ASSERT_TRUE(shops.gold.contains(itemId));
    EXPECT_DOUBLE_EQ(perItem, shops.gold.at(itemId));
  }
}

// Each black market offer brings about what its soul stones would buy at the shops' gold prices,
// a dearer one as much a stone as a cheaper one or a little more: the 20 stones of the Pedlar's
// bundle brought 230 gold's worth, the 100 of the Broker's hoard 490, some 11.5 a stone
// against 4.9.
TEST_F(PriceScaleTest, TheBlackMarketsOffersBringAboutAsMuchASoulStoneTheDearerALittleMore) {
  const ShopPieces shops;
  // The offers' prices in soul stones, which the client fixes.
  constexpr int prices[] = {20, 50, 100};
  std::vector<double> perStone;
  for (int offer = 0; offer < 3; ++offer) {
    double worth = 0;
    for (const auto& prize : blackMarketPrizes(offer)) {
      const auto piece = shops.worth(prize.itemId);
      ASSERT_TRUE(piece) << nameOf(prize.itemId);
      worth += *piece * prize.count;
    }
    perStone.push_back(worth / prices[offer]);
    EXPECT_NEAR(perStone.back(), 5, 1) << "offer " << offer << ": " << worth << " gold's worth";
  }
  for (std::size_t dearer = 1; dearer < perStone.size(); ++dearer) {
    EXPECT_GE(perStone[dearer], perStone[dearer - 1]) << "offer " << dearer;
    EXPECT_LE(perStone[dearer], perStone[dearer - 1] * 1.25) << "offer " << dearer;
  }
}

// The Royal Shop asks one rate of war score for what its goods are worth at the shops' gold prices:
// Golden Corn asked 130 beside Elixirs at 70 and Talent Stones at 35, where the shops ask 20 gold
// a piece for both of the first and 30 for the last.
TEST_F(PriceScaleTest, TheRoyalShopAsksOneRateOfWarScoreForWhatEachGoodIsWorth) {
  const ShopPieces shops;
  std::vector<double> rates;
  for (const auto& goods : kingWarShopShelf()) {
    if (goods->Type == 0) continue;
    const auto worth = shops.worth(goods->ItemId);
    if (!worth) continue;
    rates.push_back(goods->ItemPrice.value() / *worth);
    SCOPED_TRACE(nameOf(goods->ItemId));
    EXPECT_NEAR(rates.back(), 3.5, 0.25)
        << goods->ItemPrice.value() << " for a worth of " << *worth;
  }
  // Every good for score but the spice pouch, which no shop sells, has a worth.
  EXPECT_GE(rates.size(), 6u);
}

}  // namespace
}  // namespace pelor::sandbox
