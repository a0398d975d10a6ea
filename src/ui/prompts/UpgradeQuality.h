#pragma once

#include "engine/base/Callback.h"
#include "ui/prompts/GrowthFrame.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class Role;
}

namespace pelor::ui::prompts {

/// Celebrates a hero's new quality: its life and combat score before and after, and the spell that
/// the quality has unlocked, if any. Show it as the tooltip, after `RoleManager::saveRoleProp`.
class UpgradeQuality : public ScaleDisplayObjectAnimatable {
 public:
  /// `hero` is as it is after the rise. `closed` is called with true when the tip goes.
  UpgradeQuality(Ref<Role> hero, Callback<void(bool)> closed);

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  /// The height of the block that shows the new spell, or 0 without one.
  double addNewSkill();

  Ref<Role> hero_;
  Callback<void(bool)> closed_;
  GrowthFrame frame_{*this};
};

}  // namespace pelor::ui::prompts
