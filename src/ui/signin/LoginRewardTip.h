#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class ResourceDB;
}

namespace pelor::ui::signin {

/// What a day of a sign-in grid gives, and, for a day above 0, how many days of signing in (or of
/// recharging) it takes. Shown as the one tooltip. A reward that the sheets lack has no name.
class LoginRewardTip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 360;
  static constexpr double Height = 150;

  explicit LoginRewardTip(Ref<ResourceDB> reward, int day = 0, bool isRecharge = false)
      : ScaleDisplayObjectAnimatable(Width, Height),
        reward_(std::move(reward)),
        day_(day),
        isRecharge_(isRecharge) {}

 protected:
  void addToStageHandler() override;

 private:
  Ref<ResourceDB> reward_;
  int day_;
  bool isRecharge_;
};

}  // namespace pelor::ui::signin
