#include <array>
#include <cstdint>

#include "game/data/Enums.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/records/Player.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {
namespace {

// Refused purchases.
/// Outside the sales period.
constexpr int closed = 1;
/// No such goods at that place, or an amount out of range.
constexpr int noSuchGoods = 2;
/// The currency is short of the price.
constexpr int tooDear = 3;

constexpr int priceInGold = 0;
constexpr int priceInScore = 1;
constexpr int mostAtOnce = 99;
/// The shop opens with the knockout's second day and closes as the month's war ends.
constexpr int opensDay = 24;
constexpr int closesDay = 29;
constexpr int shopHour = 4;

struct Goods {
  int itemId;
  int price;
  int currency;
};

/// A sweet carrot for gold, at what the market asks a piece, as a shop that opens only for a while
/// asks no more: its list price, which the sales of the weekend's days undercut, as goods on sale
/// are cheaper; and for war score a spice pouch, Talent Stones, Elixirs, Golden Corn, Grand
/// Elixirs, Gem Shards and Star Crystals, each at some three and a half points for every gold piece
/// that the shops ask for it: four columns of the shop's two rows, which fill its window from side
/// to side.
constexpr std::array goods = {Goods{17, 20, priceInGold},   Goods{80, 100, priceInScore},
                              Goods{14, 105, priceInScore}, Goods{22, 70, priceInScore},
                              Goods{18, 70, priceInScore},  Goods{23, 420, priceInScore},
                              Goods{41, 63, priceInScore},  Goods{97, 315, priceInScore}};

}  // namespace

RecordList<KingsWarShopItemDB> kingWarShopShelf() {
  RecordList<KingsWarShopItemDB> items;
  for (const auto& offer : goods) {
    const auto item = items.emplace_back(make<KingsWarShopItemDB>());
    item->ItemId = offer.itemId;
    item->ItemPrice = offer.price;
    item->Type = offer.currency;
  }
  return items;
}

namespace {

/// The sales period: this month's, or one that the operator has opened.
std::pair<int, int> salesPeriod(Visit& visit) {
  const KingWar& war = kingWarOf(visit);
  if (war.shopEnd > 0) return {war.shopStart, war.shopEnd};
  const int now = visit.world.now();
  return {kingWarInstant(now, opensDay, shopHour), kingWarInstant(now, closesDay, shopHour)};
}

void tellShop(Visit& visit) {
  const auto [start, end] = salesPeriod(visit);
  visit.push().UpdateKingsWarShopInfo(start, end, kingWarShopShelf());
}

void buy(Visit& visit, const request::KingWarBuyShopItem& asked) {
  const int now = visit.world.now();
  const auto [start, end] = salesPeriod(visit);
  if (now < start || now >= end) return asked.reply(closed);
  if (asked.itemIndex < 0 || asked.itemIndex >= std::ssize(goods) || asked.itemNum < 1 ||
      asked.itemNum > mostAtOnce)
    return asked.reply(noSuchGoods);
  const Goods& offer = goods[static_cast<std::size_t>(asked.itemIndex)];
  if (offer.itemId != asked.itemId) return asked.reply(noSuchGoods);
  const std::int64_t price = std::int64_t{offer.price} * asked.itemNum;
  Player& player = visit.player();
  const std::int64_t balance =
      offer.currency == priceInGold ? player.Gold.value() : player.KingsWarScore.value();
  if (balance < price) return asked.reply(tooDear);
  if (offer.currency == priceInGold) {
    visit.addGold(-static_cast<int>(price));
  } else {
    visit.push().KingWarScoreUpdated(addTo(player.KingsWarScore, -static_cast<int>(price)), 0);
  }
  visit.addItem(offer.itemId, asked.itemNum);
  visit.tellBought(offer.itemId, asked.itemNum);
  asked.reply(0);
}

}  // namespace

void serveKingWarShop(Visit& visit) {
  visit.on<request::KingWarBuyShopItem>(buy);
}

void enterKingWar(Visit& visit) {
  tellShop(visit);
}

void controlKingWarShop(GameServer& server) {
  server.controls.add("kingwar.shop", "HOURS",
                      "opens the war shop from now for so many hours, and tells the client",
                      [&server](const Controls::Arguments& arguments) {
                        const int hours = integerArgument(arguments, 0);
                        Visit& visit = enteredLast(server);
                        KingWar& war = kingWarOf(visit);
                        war.shopStart = visit.world.now();
                        war.shopEnd = war.shopStart + hours * 3600;
                        tellShop(visit);
                      });
}

}  // namespace pelor::sandbox
