#pragma once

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
  /// The discount event, if one runs.
  Ref<DiscountShopDB> discountShop;
  /// The gold shop's sale, if one runs.
  Ref<GoldShopDB> goldShop;
};

/// Tells the sales that run at each entry.
void enterTimedShops(Visit& visit);
/// After a won fight: opens the black market that a hook has readied.
void openMarketAfterWin(Visit& visit);
/// After a purchase of gold: marks today in the discount event's recharge days, and tells them.
void noteDiscountRechargeDay(Visit& visit);

}  // namespace pelor::sandbox
