#pragma once

#include <optional>

#include "game/model/hub/Topic.h"

namespace pelor {

class AchievementInfo;

/// Achievements and designations. A topic of `DataManager`.
class AchievementModel {
 public:
  /// Pairs of achievement id and progress.
  const RecordList<IntInt>& achievementsinfo() const { return progress_; }
  /// The achievements of one tab: the same objects until the server replaces the whole list.
  std::vector<Ref<AchievementInfo>> getachievementsinfoByType(int type);
  /// Drops an achievement whose reward has been taken.
  void removeAchievement(Ref<AchievementInfo> info);

  /// Notes that the player now wears designation `id`, or none for 0.
  void updateDesigationId(int id);

 protected:
  explicit AchievementModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  void onAchievements(const RecordList<IntInt>& progress);
  void onAchievement(int id, int progress);
  void onDesignation(int id);

  DataManager& hub_;
  RecordList<IntInt> progress_;
  /// Made from `progress_` when they are first asked for.
  std::optional<std::vector<Ref<AchievementInfo>>> achievements_;
};

}  // namespace pelor
