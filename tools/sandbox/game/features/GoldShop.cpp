/*
 * Keeps a timed gold sale for each character and sells from it. A sale hangs on the character's
 * timedShops, while the counts of pieces bought lie in the player's GoldShopItemList, keyed by
 * slot index. The two therefore change together: starting or ending a sale replaces the one,
 * clears the other and pushes both changes to the client. Purchases are checked against the sale
 * and the counts at the moment of the request, so no timer is needed here to close a sale.
 */
#include <cstdint>
#include <vector>

#include "engine/base/Error.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;

// Both ends count: a sale from 1000 to 1060 still sells at 1060 and refuses at 1061.
bool runs(const Visit& visit, const GoldShopDB& sale) {
  const int now = visit.world.now();
  return sale.StartTime <= now && now <= sale.EndTime;
}

// Null means that nothing has been bought from this slot during the sale. Otherwise the record is
// the one in the player's list, so a change to it changes the stored count.
Ref<IntInt> boughtOf(Player& player, int index) {
  for (const auto& pair : player.GoldShopItemList) {
    if (pair && pair->iVal1 == index) return pair;
  }
  return nullptr;
}

/// Checks the sale, the slot, the number against the stock left and the gold, then takes the gold,
/// gives the pieces and counts them.
void buy(Visit& visit, const request::BuyGoldShopItem& asked) {
  const auto sale = visit.character->timedShops.goldShop;
  Player& player = visit.player();
  if (!sale || !runs(visit, *sale)) return asked.reply(refused);
  const auto& slots = sale->Items;
  // The range is checked before the subscript, since the index comes from the request. The signed
  // size lets a negative index compare properly.
  const auto slot = asked.index >= 0 && asked.index < std::ssize(slots)
                        ? slots[static_cast<std::size_t>(asked.index)]
                        : nullptr;
  if (!slot || slot->ItemId != asked.itemId) return asked.reply(refused);
  auto bought = boughtOf(player, asked.index);
  // A stock of 10 with 4 bought leaves 6; the slot's own ItemNum never goes down.
  const std::int64_t left =
      std::int64_t{slot->ItemNum.value()} - (bought ? bought->iVal2.value() : 0);
  const std::int64_t pieces = asked.itemNum;
  // Multiplied in 64 bits: 100000 pieces at 50000 cost 5000000000, more than a 32-bit int holds,
  // and must still compare as more than the gold.
  const std::int64_t cost = pieces * slot->ItemPrice.value();
  if (pieces < 1 || pieces > left || slot->ItemPrice < 0 || player.Gold < cost)
    return asked.reply(refused);
  // Every refusal lies above, so a refused request changes neither gold, items nor counts.
  visit.addGold(static_cast<int>(-cost));
  visit.addItem(slot->ItemId, static_cast<int>(pieces));
  if (!bought) {
    bought = make<IntInt>();
    bought->iVal1 = asked.index;
    bought->iVal2 = 0;
    player.GoldShopItemList.push_back(bought);
  }
  bought->iVal2 = bought->iVal2 + static_cast<int>(pieces);
  visit.tellBought(slot->ItemId, static_cast<int>(pieces));
  asked.reply(0);
}

/// `goldshop.start SECONDS ITEM STOCK PRICE [ITEM STOCK PRICE ...]`: opens the gold shop of the
/// player who entered last from now for so long, with a slot for each item, and tells it.
void start(GameServer& server, const Controls::Arguments& arguments) {
  // One argument for the seconds plus three for each slot: 4 or 7 pass, 5 leaves a remainder of 2
  // and is refused.
  if (arguments.size() < 4 || arguments.size() % 3 != 1)
    throw Error("it takes the seconds, then an item, its stock and its price for each slot");
  const int seconds = integerArgument(arguments, 0);
  if (seconds <= 0) throw Error("the sale must last a while");
  std::vector<GoldShopSlot> slots;
  for (std::size_t i = 1; i < arguments.size(); i += 3) {
    slots.push_back({integerArgument(arguments, i), integerArgument(arguments, i + 1),
                     integerArgument(arguments, i + 2)});
  }
  Visit& visit = enteredLast(server);
  startGoldShopSale(visit, visit.world.now(), visit.world.now() + seconds, slots);
}

}  // namespace

Ref<GoldShopDB> goldShopSale(int start, int end, std::span<const GoldShopSlot> slots) {
  const auto sale = make<GoldShopDB>();
  sale->StartTime = start;
  sale->EndTime = end;
  // The order of the slots matters, as a purchase names its slot by position.
  for (const GoldShopSlot& each : slots) {
    const auto slot = make<GoldShopItemDB>();
    slot->ItemId = each.itemId;
    slot->ItemNum = each.stock;
    slot->ItemPrice = each.price;
    sale->Items.push_back(slot);
  }
  return sale;
}

void startGoldShopSale(Visit& visit, int start, int end, std::span<const GoldShopSlot> slots) {
  const auto sale = goldShopSale(start, end, slots);
  visit.character->timedShops.goldShop = sale;
  // Without this, slot 0 of the new sale would start with the pieces bought from slot 0 of the
  // last one.
  visit.player().GoldShopItemList.clear();
  visit.push().ClearGoldShopItemList();
  visit.push().UpdateGoldShopInfo(sale);
}

void endGoldShopSale(Visit& visit) {
  // A sale of no times is closed: the hall drops its button, and the shop refuses every purchase
  // with its word.
  visit.character->timedShops.goldShop = nullptr;
  visit.player().GoldShopItemList.clear();
  visit.push().UpdateGoldShopInfo(make<GoldShopDB>());
  visit.push().ClearGoldShopItemList();
}

// The gold and discount shops are sent whenever they are set, whatever their times; the black
// market only while its Time is still ahead.
void enterTimedShops(Visit& visit) {
  const TimedShops& shops = visit.character->timedShops;
  if (shops.goldShop) visit.push().UpdateGoldShopInfo(shops.goldShop);
  if (shops.discountShop) visit.push().UpdateDiscountShopInfo(shops.discountShop);
  if (shops.blackMarket && shops.blackMarket->Time > visit.world.now())
    visit.push().UpdateBlackMarket(shops.blackMarket);
}

void serveGoldShop(Visit& visit) {
  visit.on<request::BuyGoldShopItem>(buy);
}

void controlGoldShop(GameServer& server) {
  server.controls.add("goldshop.start", "SECONDS ITEM STOCK PRICE...",
                      "opens the gold shop of the player who entered last",
                      [&server](const Controls::Arguments& a) { start(server, a); });
  server.controls.add(
      "goldshop.end", "", "ends the gold shop of the player who entered last",
      [&server](const Controls::Arguments&) { endGoldShopSale(enteredLast(server)); });
}

}  // namespace pelor::sandbox
