#pragma once

#include "ui/prompts/GrowthFrame.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor::ui::prompts {

/// Celebrates a rise of the mount's level: the properties that it gives every hero, and the combat
/// score that they are worth. Show it as a modal pop-up.
class MountLevelUpTip : public SpritePane {
 public:
  MountLevelUpTip(int oldLevel, int newLevel);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  int oldLevel_;
  int newLevel_;
  GrowthFrame frame_{*this};
};

}  // namespace pelor::ui::prompts
