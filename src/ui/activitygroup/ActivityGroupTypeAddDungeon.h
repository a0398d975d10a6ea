#pragma once

#include "ui/activitygroup/ActivityGroupTypePane.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::activitygroup {

class DungeonBonus;

/// The pane of a group that gives a bonus in a range of campaign levels: double experience in its
/// last level, and that level's extra drops, one row a rewarded item at its largest count. A group
/// without a bonus shows an empty list.
class ActivityGroupTypeAddDungeon : public ActivityGroupTypePane {
 public:
  void init(const Ref<ActivityGroupDB>& db) override;

  /// The rows for the group, as the pane lists them.
  static RecordList<DungeonBonus> bonusesOf(int groupId);

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::activitygroup
