#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
}

namespace pelor::ui::signin {

/// The 7-day login reward: a cell for each day, the whole days left until the event ends (counted
/// when the window opens), and one button that claims today's reward. The button is on exactly
/// while today's reward is not taken; the model ignores taps while a claim is under way.
class SevenLoginRewardLayer : public GameWindows {
 public:
  SevenLoginRewardLayer() : GameWindows(800, 450) {}

 protected:
  void initialize() override;

 private:
  void showState();
  void onClaim();

  Ref<GameButton> button_;
};

}  // namespace pelor::ui::signin
