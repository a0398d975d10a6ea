#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Error.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int secondsPerDay = 86400;
/// At most so many days: five rows of the hub's strip.
constexpr int mostDays = 35;

/// What every tier offers, at its list price in gold: eight, so that two rows of four fill the
/// tier's grid. A list price is what the shops that sell the good for gold ask at the cheapest for
/// as many, the market's where it has it, in the packs that make the count (three Gem Shards 60,
/// as the market and the gem shop ask for three, not 54 at the piece of a pack of ten), so that
/// the price struck through is true beside the shops of its days and every rate is a bargain.
/// Star Crystals come by three, as the gem shop's pack, at the gold of the three Talent Stones that
/// the Traders' Fair takes for each: at every rate neither good is cheaper made of the other.
struct Offer {
  int itemId;
  int count;
  int price;
};
constexpr Offer offers[] = {{22, 2, 40},   {23, 1, 120}, {18, 3, 60}, {14, 5, 150},
                            {17, 10, 200}, {97, 3, 270}, {41, 3, 60}, {400, 2, 200}};

/// Whether today is a day of the event, for its recharge days.
bool runs(const Visit& visit, const DiscountShopDB& event) {
  const int now = visit.world.now();
  return event.StartTime <= now && now < event.EndTime;
}

/// Whether the event still sells. The client closes it only once its end has passed, so the end's
/// own second still sells.
bool sells(const Visit& visit, const DiscountShopDB& event) {
  const int now = visit.world.now();
  return event.StartTime <= now && now <= event.EndTime;
}

int rechargedDays(const Player& player) {
  return static_cast<int>(std::ranges::count(player.RechargeDays, 1));
}

Ref<DiscountShopInfoDB> tierOf(const DiscountShopDB& event, int rate) {
  for (const auto& tier : event.ShopInfo) {
    if (tier && tier->Discount == rate) return tier;
  }
  return nullptr;
}

bool isBought(const Player& player, int rate, int index) {
  return std::ranges::any_of(player.DiscountShopItemList, [&](const Ref<IntInt>& pair) {
    return pair && pair->iVal1 == rate && pair->iVal2 == index;
  });
}

/// Checks the event, the tier's days, the offer and the gold, then takes the gold at the tier's
/// rate, gives the bundle and marks the offer bought.
void buy(Visit& visit, const request::BuyDiscountShopGoods& asked) {
  const auto event = visit.character->timedShops.discountShop;
  Player& player = visit.player();
  if (!event || !sells(visit, *event)) return asked.reply(refused);
  const auto tier = tierOf(*event, asked.discount);
  if (!tier || tier->RechargeDays > rechargedDays(player)) return asked.reply(refused);
  const auto& items = tier->Items;
  const auto offer = asked.goodsIdx >= 0 && asked.goodsIdx < std::ssize(items)
                         ? items[static_cast<std::size_t>(asked.goodsIdx)]
                         : nullptr;
  if (!offer || offer->ItemId != asked.goodsId || isBought(player, asked.discount, asked.goodsIdx))
    return asked.reply(refused);
  const auto cost = static_cast<std::int64_t>(
      std::ceil(static_cast<double>(offer->ItemPrice.value()) * tier->Discount.value() / 100));
  if (cost < 0 || player.Gold < cost) return asked.reply(refused);
  visit.addGold(static_cast<int>(-cost));
  visit.addItem(offer->ItemId, offer->ItemNum);
  visit.tellBought(offer->ItemId, offer->ItemNum);
  const auto pair = make<IntInt>();
  pair->iVal1 = asked.discount;
  pair->iVal2 = asked.goodsIdx;
  player.DiscountShopItemList.push_back(pair);
  asked.reply(0);
}

/// `discount.start DAYS RATE NEED [RATE NEED ...]`: starts the discount event for the player who
/// entered last, from today's midnight for so many days, with a tier for each rate that unlocks
/// after so many days of recharge, and tells it.
void start(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() < 3 || arguments.size() % 2 != 1)
    throw Error("it takes the days, then a rate and the days it needs for each tier");
  const int days = integerArgument(arguments, 0);
  if (days < 1 || days > mostDays) throw Error("the event lasts 1 to {} days", mostDays);
  std::vector<DiscountTier> tiers;
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    const DiscountTier& tier = tiers.emplace_back(
        DiscountTier{integerArgument(arguments, i), integerArgument(arguments, i + 1)});
    if (tier.rate < 1 || tier.rate > 99) throw Error("a rate runs from 1 to 99");
  }
  Visit& visit = enteredLast(server);
  const int start = today(visit.world) * secondsPerDay;
  startDiscountEvent(visit, start, start + days * secondsPerDay, tiers);
}

/// `discount.days D...`: the recharge days of the player who entered last, 1 for a day on which the
/// player recharged, told at once.
void setDays(GameServer& server, const Controls::Arguments& arguments) {
  Visit& visit = enteredLast(server);
  auto& days = visit.player().RechargeDays;
  days.clear();
  for (std::size_t i = 0; i < arguments.size() && i < mostDays; ++i)
    days.emplace_back(integerArgument(arguments, i));
  visit.push().rechargeTimes(days);
}

}  // namespace

Ref<DiscountShopDB> discountEvent(int start, int end, std::span<const DiscountTier> tiers) {
  const auto event = make<DiscountShopDB>();
  event->StartTime = start;
  event->EndTime = end;
  event->Title = "Festival of Bargains";
  event->Describe = "Recharge on the days of the festival, and the merchants lower their prices.";
  for (const DiscountTier& each : tiers) {
    const auto tier = make<DiscountShopInfoDB>();
    tier->Discount = each.rate;
    tier->RechargeDays = each.days;
    for (const Offer& offer : offers) {
      const auto item = make<GoldShopItemDB>();
      item->ItemId = offer.itemId;
      item->ItemNum = offer.count;
      item->ItemPrice = offer.price;
      tier->Items.push_back(item);
    }
    event->ShopInfo.push_back(tier);
  }
  return event;
}

void startDiscountEvent(Visit& visit, int start, int end, std::span<const DiscountTier> tiers) {
  const auto event = discountEvent(start, end, tiers);
  visit.character->timedShops.discountShop = event;
  visit.push().UpdateDiscountShopInfo(event);
}

bool offersTheDiscountGoods(const DiscountShopDB& event) {
  return std::ranges::all_of(event.ShopInfo, [](const auto& tier) {
    return tier &&
           std::ranges::equal(tier->Items, offers, [](const auto& item, const Offer& offer) {
             return item && item->ItemId == offer.itemId && item->ItemNum == offer.count &&
                    item->ItemPrice == offer.price;
           });
  });
}

void endDiscountEvent(Visit& visit) {
  visit.character->timedShops.discountShop = nullptr;
  visit.player().RechargeDays.clear();
  visit.player().DiscountShopItemList.clear();
  visit.push().ClearDiscountShopInfo();
}

void noteDiscountRechargeDay(Visit& visit) {
  const auto event = visit.character->timedShops.discountShop;
  if (!event || !runs(visit, *event)) return;
  const int day = (visit.world.now() - event->StartTime.value()) / secondsPerDay;
  if (day < 0 || day >= mostDays) return;
  auto& days = visit.player().RechargeDays;
  while (std::ssize(days) <= day) days.emplace_back(0);
  days[static_cast<std::size_t>(day)] = 1;
  visit.push().rechargeTimes(days);
}

void serveDiscountShop(Visit& visit) {
  visit.on<request::BuyDiscountShopGoods>(buy);
}

void controlDiscountShop(GameServer& server) {
  server.controls.add("discount.start", "DAYS RATE NEED...",
                      "starts the discount event of the player who entered last",
                      [&server](const Controls::Arguments& a) { start(server, a); });
  server.controls.add("discount.days", "D...",
                      "sets the recharge days of the player who entered last in the event",
                      [&server](const Controls::Arguments& a) { setDays(server, a); });
  server.controls.add(
      "discount.clear", "", "ends the discount event of the player who entered last",
      [&server](const Controls::Arguments&) { endDiscountEvent(enteredLast(server)); });
}

}  // namespace pelor::sandbox
