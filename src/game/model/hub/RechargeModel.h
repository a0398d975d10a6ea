#pragma once

#include "game/model/hub/Topic.h"

namespace pelor {

/// Purchases under way, and the offers that real money unlocks. It only records: gold arrives by
/// its own push. A topic of `DataManager`.
class RechargeModel {
 public:
  // The kinds of purchase gift.
  static constexpr int weekGiftType = 0;
  static constexpr int monthGiftType = 1;

  /// Notes a product that the store has accepted and that has no order yet. "" forgets it.
  void saveNativeProId(const std::string& nativeProId) { nativeProId_ = nativeProId; }
  /// Turns the pending product into an order. The product id "A" matches any.
  void updateNativeToOrderId(const std::string& nativeProId, const std::string& orderId);
  void addOrderId(const std::string& orderId) { gameOrderLists_.push_back(orderId); }
  void removeOrder(const std::string& orderId);
  int countOrders() const { return static_cast<int>(gameOrderLists_.size()); }
  /// Whether no purchase is under way, so that the waiting overlay can close.
  bool isCloseAnim() const { return gameOrderLists_.empty() && nativeProId_.empty(); }
  /// Which status text that overlay last showed.
  int descType() const { return descType_; }
  void setDescType(int type) { descType_ = type; }

  // The VIP recharge offer.
  int vipRechargeInfostartTime() const { return vipOfferStart_; }
  int vipRechargeInfoEndTime() const { return vipOfferEnd_; }
  const RecordList<VipRechargeDB>& vipRechargeInfoInfo() const { return vipOfferGoods_; }

  // The calendar of rewards for recharging.
  int recharge_startTime() const { return calendarStart_; }
  int recharge_endTime() const { return calendarEnd_; }
  /// Item id and count, for each day.
  const RecordList<IntInt>& recharge_items() const { return calendarItems_; }
  /// The rewards taken.
  int recharge_SignInTimes() const { return rewardsTaken_; }
  /// The days with a recharge.
  int recharge_rechargeTimes() const { return daysRecharged_; }
  /// 1 once today's reward is taken.
  int recharge_isSignin() const { return takenToday_; }
  /// The day to highlight, from 1.
  int currentDay() const;
  bool canGetRewardRechargeSignIn() const;
  /// Whether the calendar waits for a recharge today.
  bool canRecharget() const;
  /// Counts today's reward as taken.
  void refeashRechargeSignInTimes();

  Ref<InvestInfoDB> investInfo() const { return investInfo_; }
  /// Whether the player has bought the tier with this VIP level, price and highest return.
  bool getInvestStateIsGot(int vip, int cost, int buy) const;

  Ref<WeekMonthGiftDB> weekGift() const { return weekGift_; }
  Ref<WeekMonthGiftDB> monthGift() const { return monthGift_; }
  /// Whether a gift item is taken. A priced item of the week gift counts as taken once any item of
  /// that price is.
  bool getWeekMonthGiftHaveGet(int type, int targetNum, int costNum) const;
  /// Whether a tier that the player has reached holds an item not yet taken.
  bool getWeekMonthIsCanGet(int type) const;

 protected:
  explicit RechargeModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  void onOrderCredited(const std::string& orderId, const Ref<RechargeDB>& goods);
  void onRechargeRecords(const RecordList<RechargeDB>& records);
  void onMonthCardTime(int time);
  void onRechargeState(const RecordList<IntInt>& states);
  void onVipOffer(int startTime, int endTime, const RecordList<VipRechargeDB>& goods);
  void onVipOfferProgress(const Ref<IntInt>& progress);
  void onVipOfferCleared();
  void onCalendar(int startTime, int endTime, const RecordList<IntInt>& items);
  void onCalendarCounts(int rewardsTaken, int daysRecharged, int takenToday);
  void onMultipleVipExp(int startTime, int endTime, const std::string& title,
                        const std::string& content);
  void onInvestOffer(const Ref<InvestInfoDB>& offer);
  void onGift(int type, const Ref<WeekMonthGiftDB>& gift);
  void onGiftRechargeSum(int type, int sum);

  DataManager& hub_;
  std::string nativeProId_;
  std::vector<std::string> gameOrderLists_;
  int descType_ = -1;
  int vipOfferStart_ = 0;
  int vipOfferEnd_ = 0;
  RecordList<VipRechargeDB> vipOfferGoods_;
  int calendarStart_ = 0;
  int calendarEnd_ = 0;
  RecordList<IntInt> calendarItems_;
  int rewardsTaken_ = 0;
  int daysRecharged_ = 0;
  int takenToday_ = 0;
  Ref<InvestInfoDB> investInfo_;
  Ref<WeekMonthGiftDB> weekGift_;
  Ref<WeekMonthGiftDB> monthGift_;
};

}  // namespace pelor
