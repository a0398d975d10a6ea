#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/records/Player.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

/// A price in gold of a piece of a good, and the shop that asks it.
struct GoldPiece {
  double price;
  std::string shop;
};

/// The cheapest piece of each good in the sample world's shops, by currency, and every piece that
/// the caravan, the arena and the guild ask in their own currencies. Gold counts every shop that
/// takes it: the refreshable shops' packs, the gold shop's sale and the Royal Shop, and the
/// festival's list prices, which it strikes through.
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
    for (const auto& slot : calendarSaleSlots()) keepGold(slot.itemId, slot.price, "the gold shop");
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
// and a shop that shows a price alone asks no less than the cheapest pack elsewhere: the gold
// shop's sale asked 15 gold a Sweet Carrot and Golden Corn, 12 a Gem Shard and 80 a Grand Elixir,
// below every other shop with nothing to say it was a discount, so that it was the cheapest shop
// for every good it sold.
TEST_F(PriceScaleTest, EveryShopThatTakesGoldAsksAboutThePriceThatTheOthersAskForAGood) {
  const ShopPieces shops;
  for (const auto& [item, pieces] : shops.goldPieces) {
    SCOPED_TRACE(nameOf(item));
    const auto [cheapest, dearest] =
        std::ranges::minmax(pieces, {}, [](const GoldPiece& piece) { return piece.price; });
    EXPECT_LE(dearest.price, cheapest.price * 1.35)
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
  // The sale's and the festival's eight goods, and the Royal Shop's Sweet Carrot, have a price in
  // a refreshable shop to agree with.
  for (const auto& slot : calendarSaleSlots()) {
    ASSERT_TRUE(shops.goldPieces.contains(slot.itemId));
    EXPECT_GE(shops.goldPieces.at(slot.itemId).size(), 3u) << nameOf(slot.itemId);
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
