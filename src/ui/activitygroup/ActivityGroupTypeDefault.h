#pragma once

#include "ui/activitygroup/ActivityGroupTypePane.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::activitygroup {

/// The pane of a group of goals: one row a activity, each with its progress, its rewards and its
/// claim.
class ActivityGroupTypeDefault : public ActivityGroupTypePane {
 public:
  void init(const Ref<ActivityGroupDB>& db) override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::activitygroup
