#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::signin {

class OnlineRewardCell;

/// The reward that time online unlocks next, with the time left until it may be claimed, beside
/// the reward after it; or, at the last step, beside the one before. It redraws on every news of
/// the activity manager, and a claim closes it.
class OnlineRewardLayer : public GameWindows {
 public:
  OnlineRewardLayer() : GameWindows(378, 226) {}

 protected:
  void initialize() override;

 private:
  void update();

  /// The current step's cell, and the other one.
  Ref<OnlineRewardCell> first_;
  Ref<OnlineRewardCell> second_;
};

}  // namespace pelor::ui::signin
