#pragma once

#include "engine/base/Callback.h"
#include "ui/prompts/GrowthFrame.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class Role;
}

namespace pelor::ui::prompts {

/// Celebrates a hero's new star: its growth before and after, and from the sixth star the spells
/// that the star has raised. Show it as the tooltip.
class PlayerStarTip : public ScaleDisplayObjectAnimatable {
 public:
  /// `hero` is as it is after the rise. `closed` is called with false when the tip goes.
  PlayerStarTip(Ref<Role> hero, Callback<void(bool)> closed);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void addRows(const Ref<Role>& before);
  void addSpells();

  Ref<Role> hero_;
  Callback<void(bool)> closed_;
  GrowthFrame frame_{*this};
};

}  // namespace pelor::ui::prompts
