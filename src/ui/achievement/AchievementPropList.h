#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class Sprite;
}  // namespace pelor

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

/// The ground and the heading of the achievements' property panes, which are of this pane's size.
void addPropsFrame(Sprite& pane);

}  // namespace pelor::ui::achievement
