#pragma once

#include "game/model/hub/Topic.h"

namespace pelor {

/// The daily and boss challenges. A `kind` is one of `DailyActivityTypeEnum`. A topic of
/// `DataManager`.
class ChallengeModel {
 public:
  /// One counter for each challenge that is open today.
  const RecordList<DailyActCombatData>& dailyActivityCombatTimes() const { return counters_; }
  bool isDailyActivityCombatOpen(int kind) const;
  Ref<DailyActCombatData> getDailyActivityCombatInfoByType(int kind) const;
  /// The tries left today. 0 for a challenge that is closed or has no row, and for one whose
  /// counter says it was fought more often than it may be.
  int getDailyActivityCombatRemainTimes(int kind) const;
  /// The challenge's tickets in the bag.
  int getDailyActivityCombatItemCound(int kind) const;
  /// The item that pays for a fight of the challenge once its tries are used up; 0 for none.
  static int ticketItemOf(int kind);

  /// The kind of the boss that is open, or 0.
  int getCurrentBossChallengeId() const;
  /// A text that says when a boss opens: "" for the open one and for an id that is no boss.
  /// Throws `Error` if no boss is open.
  std::string getOpenBossTime(int id) const;

  /// The next 04:00 local time, in seconds since 1970: when the day's counters and the boss
  /// change.
  static double nextDayStart();

 protected:
  explicit ChallengeModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  void onCounters(const RecordList<DailyActCombatData>& counters);
  void onCounter(const Ref<DailyActCombatData>& counter);

  DataManager& hub_;
  RecordList<DailyActCombatData> counters_;
};

}  // namespace pelor
