#pragma once

#include "game/records/ObjBase.h"
#include "game/records/VipRechargeDB.h"
#include "game/records/WeekMonthGiftDB.h"

namespace pelor::sandbox {

class Visit;
struct World;

/// The recharge offers that run on every server alike, those of the calendar or the operator's:
/// the VIP recharge event and the week and month gifts. What each player has bought and taken of
/// them is the player's.
struct RechargeOffers {
  int vipStart = 0;
  int vipEnd = 0;
  /// Empty while the VIP event does not run.
  RecordList<VipRechargeDB> vipGoods;
  /// Null while the offer does not run.
  Ref<WeekMonthGiftDB> weekGift;
  Ref<WeekMonthGiftDB> monthGift;
};

/// The periods of the offers in which a character's sums, gifts taken and goods bought were
/// counted, by the start of each: in an offer of another period they begin afresh.
struct OfferPeriods {
  int week = 0;
  int month = 0;
  int vip = 0;
};

/// Runs the calendar's offers, the VIP event and the week's gifts from `weekStart` to `weekEnd` and
/// the month's from `monthStart` to `monthEnd`, in seconds since 1970, each unless one of its kind
/// still runs. True if it began one, which each client then has to be told.
bool renewRechargeOffers(World& world, int weekStart, int weekEnd, int monthStart, int monthEnd);

/// Counts a credited purchase for the offers that run: the gold into the week's and the month's
/// sums, and a goods of the VIP event as bought.
void noteOfferPurchase(Visit& visit, int goodsId, int gold);
/// Tells the offers that run, and the player's part in them, at each entry.
void enterRechargeOffers(Visit& visit);
void serveRechargeOffers(Visit& visit);

}  // namespace pelor::sandbox
