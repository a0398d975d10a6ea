#pragma once

#include "game/model/hub/Topic.h"

namespace pelor {

class WonderfulDB;

/// Everything with a deadline that the player can act on, in one list. A topic of `DataManager`.
///
/// An entry is a `WonderfulGuideDB`, `WonderfulDB`, `WonderfulDiscountDB`, `DailyQuestDB` or
/// `AcceptedQuestDB`: tell them apart with `refCast`. Times are the server's, in seconds. Whatever
/// adds, replaces or rebuilds entries announces `GameEvent::ACTIVITY_UPDATE`.
class TimedEventList {
 public:
  /// The entries to show now. Reading drops those that are overdue.
  std::vector<Ref<Object>> activityList();
  bool getWonderfulActivityIsOverDue(const Ref<Object>& entry) const;
  /// Announces nothing.
  void removeItemInWonderfulList(Ref<Object> entry);

  /// Replaces the announced event of `type` (see Config.h) with one at the end of the list, which
  /// stays for `delay` seconds after its end. If that has passed, the old one is only removed.
  void updateInWonderfulList(int type, double endTime, double startTime = 0, double delay = 0,
                             const std::string& title = "", const std::string& content = "",
                             const std::string& arg = "");
  /// Brings the discount shop's entry in line with its manager.
  void setDiscountShopInWonderfulList();
  /// Lists the open quests that have a deadline ahead.
  void updateQuestInWonderfulList();

  /// Replaces the counting event of the same type.
  void listCountingEvent(const Ref<WonderfulDB>& event);
  /// Replaces all discounts with those of `actions` that are running and have an end.
  void listDiscounts(const RecordList<DiscountActionDB>& actions);
  /// Replaces all daily quests.
  void listDailyQuests(const RecordList<DailyQuestDB>& quests);

 protected:
  explicit TimedEventList(DataManager& hub) : hub_(hub) {}

 private:
  DataManager& hub_;
  std::vector<Ref<Object>> wonderfulActivityList_;
};

}  // namespace pelor
