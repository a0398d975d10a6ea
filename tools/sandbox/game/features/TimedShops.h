#pragma once

#include <span>

#include "engine/base/Ref.h"

namespace pelor {
class BlackMarketDB;
class DiscountShopDB;
class GoldShopDB;
}  // namespace pelor

namespace pelor::sandbox {

class Visit;

/// The sales that the server opens for one character for a while: the black market, the discount
/// event and the gold shop. The world's file keeps them, but for what a hook has readied.
struct TimedShops {
  /// The open black market, if any.
  Ref<BlackMarketDB> blackMarket;
  /// The market that the next won fight opens, if any (a test hook's; not kept in the file).
  Ref<BlackMarketDB> marketAfterWin;
  /// How long from the win that market stays open.
  int marketSeconds = 0;
  /// The fights won since the last market opened by itself.
  int winsSinceMarket = 0;
  /// The discount event, if one runs.
  Ref<DiscountShopDB> discountShop;
  /// The gold shop's sale, if one runs.
  Ref<GoldShopDB> goldShop;
  /// The starts of the calendar's last discount event and sale opened for the character, so that
  /// each opens once a week, also across a new start of the sandbox.
  int calendarDiscounts = 0;
  int calendarSale = 0;
};

/// A tier of a discount event: its rate, and the days of recharge that unlock it.
struct DiscountTier {
  int rate = 0;
  int days = 0;
};

/// A slot of the gold shop's sale.
struct GoldShopSlot {
  int itemId = 0;
  int stock = 0;
  int price = 0;
};

/// A good that an offer of the black market brings.
struct MarketPrize {
  int itemId = 0;
  int count = 0;
};

/// The goods that the black market's offer `offer` (0 to 2, the cheapest first) brings besides
/// the hero that it is paid in; none for another number.
std::span<const MarketPrize> blackMarketPrizes(int offer);

/// The tiers of the calendar's festival of bargains of the week.
std::span<const DiscountTier> calendarFestivalTiers();
/// The slots of the calendar's gold shop sale of the week.
std::span<const GoldShopSlot> calendarSaleSlots();

/// Tells the sales that run at each entry.
void enterTimedShops(Visit& visit);
/// After so many won fights, as a sweep's runs: opens the black market that a hook has readied,
/// or, in a world that moves by itself, now and then one of its own, though not after the wins
/// that have just opened a shop by itself (`shopOpened`): it then waits for the next win.
void openMarketAfterWin(Visit& visit, int wins = 1, bool shopOpened = false);
/// After a purchase of gold: marks today in the discount event's recharge days, and tells them.
void noteDiscountRechargeDay(Visit& visit);
/// A discount event from `start` to `end`, in seconds since 1970, with its tiers, each offering
/// the festival's goods.
Ref<DiscountShopDB> discountEvent(int start, int end, std::span<const DiscountTier> tiers);
/// Runs `discountEvent` for the character, and tells it.
void startDiscountEvent(Visit& visit, int start, int end, std::span<const DiscountTier> tiers);
/// Whether a discount event offers the goods that `startDiscountEvent` offers, at their prices, in
/// each of its tiers.
bool offersTheDiscountGoods(const DiscountShopDB& event);
/// Ends the discount event, and with it the character's days of recharge and purchases, told at
/// once.
void endDiscountEvent(Visit& visit);
/// A gold shop sale from `start` to `end`, in seconds since 1970, with its slots.
Ref<GoldShopDB> goldShopSale(int start, int end, std::span<const GoldShopSlot> slots);
/// Opens `goldShopSale` for the character, none of it bought, and tells it.
void startGoldShopSale(Visit& visit, int start, int end, std::span<const GoldShopSlot> slots);
/// Ends the sale and forgets its purchases, told at once.
void endGoldShopSale(Visit& visit);

}  // namespace pelor::sandbox
