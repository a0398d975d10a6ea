#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor::ui::achievement {

/// The tooltip of all that the opened boxes add to the player's properties.
class AchievementPropList : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 420;
  static constexpr double Height = 293;

  AchievementPropList() : ScaleDisplayObjectAnimatable(Width, Height) {}

 protected:
  void addToStageHandler() override;
};

}  // namespace pelor::ui::achievement
