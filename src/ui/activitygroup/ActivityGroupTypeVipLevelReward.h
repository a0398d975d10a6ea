#pragma once

#include "ui/activitygroup/ActivityGroupTypePane.h"

namespace pelor::ui::activitygroup {

/// The pane of the VIP's daily rewards: a block for the player's VIP level and, below it, one for
/// the next level that leads to the recharge window. Level 0 and the highest level have the one
/// block. The claim of the player's own level is not open yet, and stays disabled.
class ActivityGroupTypeVipLevelReward : public ActivityGroupTypePane {
 public:
  void init(const Ref<ActivityGroupDB>& db) override;

 private:
  enum class Block { Next, LevelZero, Own };

  void addBlock(double y, int level, Block block);
};

}  // namespace pelor::ui::activitygroup
