/*
 * Records what the server says of recharges and paid offers, and works out which rewards can still
 * be claimed. A purchase moves from a pending product id to an order id, and the push that credits
 * it clears both, which ends the wait that `isCloseAnim` reports. What belongs to the player is
 * written into the player record, while the offers themselves stay in fields here. Offers that run
 * for a time are also entered in the hub's timed event list.
 */
#include "game/model/hub/RechargeModel.h"

#include "engine/base/Numbers.h"
#include "engine/base/Trace.h"
#include "game/data/Config.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Analytics.h"
#include "game/model/host/Notices.h"
#include "game/records/GiftInfoDB.h"
#include "game/records/GiftItemDB.h"
#include "game/records/InvestDB.h"
#include "game/records/InvestInfoDB.h"
#include "game/records/Player.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/RechargeDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

constexpr std::string_view anyProductId = "A";

// Takes one off the remaining count of the pushed offer for these goods, so 3 becomes 2. The
// record found is the one in the activity manager's list, so its readers see the new count. Goods
// outside these offers change nothing and send no event.
void useUpPushedOffer(int goodsId) {
  const auto activities = Global::activityMgr();
  const auto offers = activities->pushRechargeInfo();
  if (!offers) return;
  const auto offer = findRecord(offers->Info, &PushRechargeInfoDB::GoodsId, goodsId);
  if (!offer) return;

  offer->LimitTimes = wrappingSubtract(offer->LimitTimes, 1);
  activities->announce(GameEvent::Activity_UpdatePushRechargeInfo);
}

}  // namespace

void RechargeModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_rechargeOrderId(&hub_, &RechargeModel::onOrderCredited);
  rpc.handle_UpdateRechargeRecordsInfo(&hub_, &RechargeModel::onRechargeRecords);
  rpc.handle_UpdateMonthCardTime(&hub_, &RechargeModel::onMonthCardTime);
  rpc.handle_RechargeStateUpdated(&hub_, &RechargeModel::onRechargeState);
  rpc.handle_UpdateVipRechargeInfo(&hub_, &RechargeModel::onVipOffer);
  rpc.handle_UpdateVipRechargeProgress(&hub_, &RechargeModel::onVipOfferProgress);
  rpc.handle_ClearVipRechargeInfo(&hub_, &RechargeModel::onVipOfferCleared);
  rpc.handle_UpdateRechargeSignInInfo(&hub_, &RechargeModel::onCalendar);
  rpc.handle_UpdateRechargeSignInTimes(&hub_, &RechargeModel::onCalendarCounts);
  rpc.handle_UpdateMultipleVipExpInfo(&hub_, &RechargeModel::onMultipleVipExp);
  rpc.handle_UpdateInvestInfo(&hub_, &RechargeModel::onInvestOffer);
  rpc.handle_UpdateWeekMonthGiftInfo(&hub_, &RechargeModel::onGift);
  rpc.handle_UpdateWeekMonthRechargeNum(&hub_, &RechargeModel::onGiftRechargeSum);

  // The four handlers from here on write straight to the player and announce nothing. A window
  // sees the new values when it next reads them. They need the player to exist.
  rpc.handle_TotalRechargeUpdated(&hub_, [this](int sum) { hub_.player()->TotalRecharge = sum; });
  rpc.handle_rechargeTimes(
      &hub_, [this](const std::vector<WireInt>& days) { hub_.player()->RechargeDays = days; });
  rpc.handle_UpdateInvestStateInfo(&hub_, [this](const RecordList<InvestDB>& bought) {
    hub_.player()->InvestInfo = withoutAbsent(bought);
  });
  rpc.handle_UpdateWeekMonthStateInfo(&hub_, [this](const RecordList<WeekMonthGiftStateDB>& taken) {
    hub_.player()->WeekMonthGiftState = withoutAbsent(taken);
  });
}

void RechargeModel::updateNativeToOrderId(const std::string& nativeProId,
                                          const std::string& orderId) {
  // With one product pending, a report about another is ignored and adds no order. The wildcard
  // adds its order even when nothing is pending.
  if (nativeProId != anyProductId && nativeProId != nativeProId_) return;
  nativeProId_.clear();
  addOrderId(orderId);
}

// Removes one entry. An id that was added twice is still counted once by `countOrders`, and an
// unknown id changes nothing.
void RechargeModel::removeOrder(const std::string& orderId) {
  const auto order = std::ranges::find(gameOrderLists_, orderId);
  if (order != gameOrderLists_.end()) gameOrderLists_.erase(order);
}

int RechargeModel::currentDay() const {
  // With 3 days recharged and 3 rewards taken, the next day to earn is 4. After that recharge the
  // counts are 4 and 3, and the day is still 4. Once the reward is taken they are 4 and 4, and
  // `takenToday_` keeps the day at 4 until the server resets it.
  const bool awaitsNextDay = takenToday_ != 1 && rewardsTaken_ == daysRecharged_;
  return awaitsNextDay ? wrappingAdd(rewardsTaken_, 1) : daysRecharged_;
}

// With 4 days recharged and 3 rewards taken, one reward waits. Taking one today blocks a second,
// even if more days are unclaimed.
bool RechargeModel::canGetRewardRechargeSignIn() const {
  return takenToday_ != 1 && daysRecharged_ != rewardsTaken_;
}

// With 3 days recharged and 3 rewards taken, a new recharge is needed. When the server then counts
// 4 days, this turns false and `canGetRewardRechargeSignIn` turns true.
bool RechargeModel::canRecharget() const {
  return takenToday_ != 1 && daysRecharged_ <= rewardsTaken_;
}

// Changes the counts locally, without waiting for a push. From 4 days recharged and 3 rewards
// taken it goes to 4 and 4, and both queries above turn false. The next `onCalendarCounts`
// overwrites these values.
void RechargeModel::refeashRechargeSignInTimes() {
  rewardsTaken_ = wrappingAdd(rewardsTaken_, 1);
  takenToday_ = 1;
}

// The three figures together identify a tier, so tiers of one VIP level with different prices are
// told apart.
bool RechargeModel::getInvestStateIsGot(int vip, int cost, int buy) const {
  return std::ranges::any_of(hub_.player()->InvestInfo, [&](const Ref<InvestDB>& tier) {
    return tier && tier->vip_level == vip && tier->cost_gold == cost && tier->award_gold_max == buy;
  });
}

bool RechargeModel::getWeekMonthGiftHaveGet(int type, int targetNum, int costNum) const {
  // A week item with a price is matched by that price alone: once an item for 30 is taken, the
  // item for 30 in another tier counts as taken too. A free item, with cost 0, must match on type
  // and tier, or one free item would use up those of the other tiers.
  const bool goesByPrice = type == weekGiftType && costNum > 0;
  return std::ranges::any_of(hub_.player()->WeekMonthGiftState, [&](const auto& taken) {
    if (!taken || taken->cost_gold != costNum) return false;
    return goesByPrice || (taken->type == type && taken->target_num == targetNum);
  });
}

// False while the server has sent no gift of this type.
bool RechargeModel::getWeekMonthIsCanGet(int type) const {
  const bool isWeek = type == weekGiftType;
  const auto gift = isWeek ? weekGift_ : monthGift_;
  if (!gift) return false;

  const int sum = isWeek ? hub_.player()->WeekRechargeNum : hub_.player()->MonthRechargeNum;
  // With a sum of 100, a tier at 50 or at 100 is reached and one at 200 is skipped. A single item
  // left in a reached tier is enough.
  for (const auto& tier : gift->resource) {
    if (!tier || tier->target_num > sum) continue;
    for (const auto& item : tier->items) {
      if (item && !getWeekMonthGiftHaveGet(type, tier->target_num, item->cost_gold)) return true;
    }
  }
  return false;
}

void RechargeModel::onOrderCredited(const std::string& orderId, const Ref<RechargeDB>& goods) {
  trace("order {} is credited", orderId);
  // Without its goods the order is not reported to analytics and uses up no offer, but the player
  // still gets the message and the wait still ends.
  if (goods) {
    Global::analytics()->OnChargeRequest(orderId, "", goods->rmb, goods->gold);
    Global::analytics()->OnChargeSuccess(orderId);
    useUpPushedOffer(goods->GoodsId);
  }
  // Drops every order, not just the credited one, and the pending product too. `isCloseAnim` is
  // true from here on, before the listeners are called.
  gameOrderLists_.clear();
  nativeProId_.clear();
  Global::notices()->showMsg(Lang::RechargeSuccess());
  hub_.announce(GameEvent::UPDATA_MONTH_TIME);
}

// This event is shared with credited orders and the month card time, so a listener cannot tell
// from it which of them changed.
void RechargeModel::onRechargeRecords(const RecordList<RechargeDB>& records) {
  hub_.player()->RechargeRecords = withoutAbsent(records);
  hub_.announce(GameEvent::UPDATA_MONTH_TIME);
}

void RechargeModel::onMonthCardTime(int time) {
  hub_.player()->MonthCardTime = time;
  hub_.announce(GameEvent::UPDATA_MONTH_TIME);
}

void RechargeModel::onRechargeState(const RecordList<IntInt>& states) {
  hub_.player()->RechargeState = withoutAbsent(states);
  hub_.announce(GameEvent::UPDATE_RECHARGE_STATE_UPDATED);
}

// The push gives the start first, whereas `updateInWonderfulList` takes the end first. Both are
// plain numbers, so the compiler would not notice a swap.
void RechargeModel::onVipOffer(int startTime, int endTime, const RecordList<VipRechargeDB>& goods) {
  vipOfferStart_ = startTime;
  vipOfferEnd_ = endTime;
  vipOfferGoods_ = withoutAbsent(goods);
  hub_.updateInWonderfulList(Config::RechargeGetRewardActivity, endTime, startTime);
}

void RechargeModel::onVipOfferProgress(const Ref<IntInt>& progress) {
  if (!progress) return;
  auto& bought = hub_.player()->VipRechargeProgress;
  // Records are keyed by `iVal1`. A known one is changed in place, so whoever holds it sees the
  // new value, and a new key is appended.
  if (const auto known = findRecord(bought, &IntInt::iVal1, progress->iVal1)) {
    known->iVal2 = progress->iVal2;
  } else {
    bought.push_back(progress);
  }
  hub_.announce(GameEvent::UPDATE_VIPRECHARGEDATA);
}

// Empties the player's progress. The offer's times and goods stay as they are.
void RechargeModel::onVipOfferCleared() {
  hub_.player()->VipRechargeProgress.clear();
  hub_.announce(GameEvent::UPDATE_VIPRECHARGEDATA);
}

// Unlike the other record lists pushed here, this one keeps its absent slots: the position of an
// item tells its day, and dropping a slot would shift the days after it.
void RechargeModel::onCalendar(int startTime, int endTime, const RecordList<IntInt>& items) {
  calendarStart_ = startTime;
  calendarEnd_ = endTime;
  calendarItems_ = items;
}

// The server's counts replace the local ones, including a reward counted by
// `refeashRechargeSignInTimes`.
void RechargeModel::onCalendarCounts(int rewardsTaken, int daysRecharged, int takenToday) {
  rewardsTaken_ = rewardsTaken;
  daysRecharged_ = daysRecharged;
  takenToday_ = takenToday;
}

// Nothing is stored here, as the entry in the timed event list holds the times and texts. The 0 is
// the delay after the end.
void RechargeModel::onMultipleVipExp(int startTime, int endTime, const std::string& title,
                                     const std::string& content) {
  hub_.updateInWonderfulList(Config::MultipleVipExpActivity, endTime, startTime, 0, title, content);
}

// An absent offer throws before the assignment, so the previous one stays.
void RechargeModel::onInvestOffer(const Ref<InvestInfoDB>& offer) {
  investInfo_ = required(offer);
  hub_.updateInWonderfulList(Config::RiskCapitalActivity, offer->end_time, offer->start_time);
}

void RechargeModel::onGift(int type, const Ref<WeekMonthGiftDB>& gift) {
  // An unknown type leaves before `required`, so it does not throw even without a gift.
  if (type != weekGiftType && type != monthGiftType) return;
  const bool isWeek = type == weekGiftType;
  (isWeek ? weekGift_ : monthGift_) = required(gift);
  // The stored gift is this same record, so `getWeekMonthIsCanGet` walks the shortened list too.
  gift->resource = withoutAbsent(gift->resource);
  hub_.updateInWonderfulList(isWeek ? Config::WeekGiftsActivity : Config::MonthGiftsActivity,
                             gift->end_time, gift->start_time, 0, gift->Title, gift->Describe);
}

// These sums decide which tiers `getWeekMonthIsCanGet` treats as reached. Another type stores
// nothing but is announced all the same.
void RechargeModel::onGiftRechargeSum(int type, int sum) {
  if (type == weekGiftType) hub_.player()->WeekRechargeNum = sum;
  if (type == monthGiftType) hub_.player()->MonthRechargeNum = sum;
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

}  // namespace pelor
