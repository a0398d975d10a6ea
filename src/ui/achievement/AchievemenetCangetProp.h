#pragma once

#include "ui/achievement/AchievementPropList.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor::ui::achievement {

/// The tooltip of the next two boxes: the points each needs and what each adds.
class AchievemenetCangetProp : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = AchievementPropList::Width;
  static constexpr double Height = AchievementPropList::Height;

  AchievemenetCangetProp() : ScaleDisplayObjectAnimatable(Width, Height) {}

 protected:
  void addToStageHandler() override;
};

}  // namespace pelor::ui::achievement
