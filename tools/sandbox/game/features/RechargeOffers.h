#pragma once

#include "game/records/ObjBase.h"
#include "game/records/VipRechargeDB.h"
#include "game/records/WeekMonthGiftDB.h"

namespace pelor::sandbox {

class Visit;

/// The recharge offers that the operator runs, on every server alike, for this start of the
/// sandbox: the VIP recharge event and the week and month gifts. What each player has bought and
/// taken of them is the player's.
struct RechargeOffers {
  int vipStart = 0;
  int vipEnd = 0;
  /// Empty while the VIP event does not run.
  RecordList<VipRechargeDB> vipGoods;
  /// Null while the offer does not run.
  Ref<WeekMonthGiftDB> weekGift;
  Ref<WeekMonthGiftDB> monthGift;
};

/// Counts a credited purchase for the offers that run: the gold into the week's and the month's
/// sums, and a goods of the VIP event as bought.
void noteOfferPurchase(Visit& visit, int goodsId, int gold);
/// Tells the offers that run, and the player's part in them, at each entry.
void enterRechargeOffers(Visit& visit);
void serveRechargeOffers(Visit& visit);

}  // namespace pelor::sandbox
