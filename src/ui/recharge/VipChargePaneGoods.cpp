/*
 * Holds the goods table and answers questions about it from the player's data: purchase counts,
 * the month card's state, descriptions and the pane's height. The functions are static and keep
 * nothing between calls, so each answer reflects the player, channel and time of that moment.
 */
#include <cmath>

#include "assets/storage/provider/Settings.h"
#include "game/data/Environment.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/Player.h"
#include "game/records/RechargeDB.h"
#include "ui/recharge/VipChargePane.h"

namespace pelor::ui::recharge {
namespace {

struct TableRow {
  int id;
  int type;
  const char* price;
  int gold;
  int ruGold;
  int bonusGold;
  int bonusPercent;
};

// The order of the rows is the order on screen. bonusPercent is put into the description only
// where bonusGold is above 0.
constexpr TableRow table[] = {
    {7, RechargeGoods::gold, "2.99", 180, 250, 0, 9},
    {2, RechargeGoods::monthCard, "4.99", 0, 0, 0, 0},
    {6, RechargeGoods::gold, "99.99", 7200, 9800, 1300, 18},
    {5, RechargeGoods::gold, "49.99", 3200, 4300, 500, 16},
    {4, RechargeGoods::gold, "19.99", 1280, 1750, 180, 14},
    {3, RechargeGoods::gold, "9.99", 620, 850, 80, 13},
    {1, RechargeGoods::gold, "4.99", 300, 400, 30, 10},
    {8, RechargeGoods::gold, "19.99", 1280, 1280, 0, 10},
    {9, RechargeGoods::gold, "49.99", 3200, 3200, 0, 10},
};

constexpr int secondsPerDay = 86400;

bool isFirstPurchaseBonus(int goodsId) {
  return goodsId == 1 || goodsId == 4 || goodsId == 6;
}

}  // namespace

GoodsList VipChargePane::BuyItemList() {
  const bool isRu = Environment::current().channelId() == "ru";
  GoodsList list;
  for (const TableRow& row : table) {
    const auto goods = make<RechargeGoods>();
    goods->id = row.id;
    goods->type = row.type;
    goods->price = row.price;
    // Goods 7 gives 250 on the "ru" channel and 180 elsewhere; the name below shows the chosen
    // amount.
    goods->goldAmount = isRu ? row.ruGold : row.gold;
    goods->bonusGold = row.bonusGold;
    goods->bonusPercent = row.bonusPercent;
    goods->name = row.type == ITEMTYPE_MONTHCARD
                      ? Lang::MonthCard()
                      : Common::Substitute(Lang::SomeGold(), goods->goldAmount);
    list.push_back(goods);
  }
  return list;
}

Ref<RechargeGoods> VipChargePane::goodsById(int goodsId) {
  for (auto& goods : BuyItemList()) {
    if (goods->id == goodsId) return goods;
  }
  return nullptr;
}

// The end time is in seconds and the clock in milliseconds. It is widened to 64 bits before
// multiplying, since a present-day time times 1000 overflows an int. An end of 0 means no card.
bool VipChargePane::isMonthCardExpired() {
  const int end = Global::dataMgr()->player()->MonthCardTime;
  return end == 0 || std::int64_t{end} * 1000 <= Common::now();
}

int VipChargePane::RechargeIdNum(int goodsId) {
  const auto bought =
      findRecord(Global::dataMgr()->player()->RechargeRecords, &RechargeDB::GoodsId, goodsId);
  // Goods without a record have never been bought.
  return bought ? bought->Times.value() : 0;
}

std::string VipChargePane::createDesc(const RechargeGoods& goods) {
  if (goods.type == ITEMTYPE_MONTHCARD) {
    if (Settings::inReview()) return Lang::MonthCardDesc_new();
    if (isMonthCardExpired()) return Lang::MonthCardDesc();
    const auto left = static_cast<std::int64_t>(
        std::trunc(Global::dataMgr()->player()->MonthCardTime - Common::now() / 1000));
    // A started day counts in full: 90000 seconds left give 90000 / 86400 + 1 = 2 days, and 100
    // seconds give 1.
    return Lang::RemainTime() + std::to_string(left / secondsPerDay + 1) + Lang::Day();
  }
  if (goods.bonusGold > 0) {
    // The first purchase of goods 1, 4 or 6 promises the full amount again. Goods 4 outside "ru"
    // reads 1280 extra at first, then 180 with 14 percent.
    if (RechargeIdNum(goods.id) == 0 && isFirstPurchaseBonus(goods.id)) {
      return Common::Substitute(Lang::ExtraPresentSomeGold(), goods.goldAmount) +
             Lang::ExtraPresentSomeGold3();
    }
    return Common::Substitute(Lang::ExtraPresentSomeGold(), goods.bonusGold) +
           Common::Substitute(Lang::ExtraPresentSomeGold2(), goods.bonusPercent);
  }
  return goods.id == 7 ? Lang::Goods_NewDesc() : "";
}

// Must match the cases of goodsLayout in the VIP window: 220 + 185 with an offer alone and 130 +
// 275 with nothing above both end at 405.
double VipChargePane::paneHeight() {
  if (Settings::inReview()) return 370;
  const auto activities = Global::activityMgr();
  const bool banner = activities->firstRechargeNum() != -1;
  const bool offer = activities->pushRecharge() != nullptr;
  if (banner && offer) return 140;
  if (banner) return 230;
  return offer ? 185 : 275;
}

}  // namespace pelor::ui::recharge
