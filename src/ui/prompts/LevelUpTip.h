#pragma once

#include "ui/prompts/GrowthFrame.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor::ui::prompts {

/// Celebrates a rise of the player's level: what it did to the power and to the heroes' level
/// cap. Show it as the tooltip.
class LevelUpTip : public ScaleDisplayObjectAnimatable {
 public:
  LevelUpTip(int oldLevel, int newLevel);

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  int oldLevel_;
  int newLevel_;
  GrowthFrame frame_{*this};
};

}  // namespace pelor::ui::prompts
