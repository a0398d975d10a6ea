#pragma once

#include "game/data/Row.h"
#include "game/model/hub/Topic.h"

namespace pelor {

struct SheetDailyQuestData;

/// Daily quests, liveness and the monthly sign-in. A topic of `DataManager`.
class DailyQuestModel {
 public:
  /// The status of a daily quest whose reward has been taken.
  static constexpr int dailyQuestFinished = -1;

  /// Pairs of quest id and status: the progress, or `dailyQuestFinished`.
  const RecordList<IntInt>& activityStatusList() const { return statuses_; }
  Ref<IntInt> getDailyActivityById(int id) const;

  /// The quests that the server has opened for a period.
  const RecordList<DailyQuestDB>& daliyQuestsOpendByBg() const { return openedQuests_; }
  Ref<DailyQuestDB> getDailyQuestDBById(int id) const;
  /// Whether a quest that needs such a period is outside it. True also if there is no row.
  bool getDaliQuestIsOverdue(Row<SheetDailyQuestData> row) const;

  /// Whether a daily handout of power can be collected.
  bool hasDailyPower() const;

  int dailyLiveness() const { return liveness_; }
  /// The last liveness chest taken. They are taken in the order of their ids.
  int LivenessIdHaveGet = 0;

 protected:
  explicit DailyQuestModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  void onStatuses(const RecordList<IntInt>& statuses);
  void onStatus(int id, int status);
  void onOpenedQuests(const RecordList<DailyQuestDB>& quests);
  void onLiveness(int liveness);
  void onSignIn(int times, int isSignIn);
  bool isRunning(const DailyQuestDB& quest) const;

  DataManager& hub_;
  RecordList<IntInt> statuses_;
  RecordList<DailyQuestDB> openedQuests_;
  int liveness_ = 0;
};

}  // namespace pelor
