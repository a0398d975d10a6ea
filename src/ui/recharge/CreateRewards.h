#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor::ui::recharge {

class RewardIcon;

/// One reward bundle laid out in rows of three, each row centred, with a glow on the first icon.
/// A bundle without rows shows nothing.
class CreateRewards : public Sprite {
 public:
  static constexpr double Width = 240;
  static constexpr int MaxCount = 3;
  static constexpr double gap = 80;

  explicit CreateRewards(int rewardId) : rewardId_(rewardId) {}

  const std::vector<Ref<RewardIcon>>& icons() const { return icons_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  int rewardId_;
  std::vector<Ref<RewardIcon>> icons_;
};

}  // namespace pelor::ui::recharge
