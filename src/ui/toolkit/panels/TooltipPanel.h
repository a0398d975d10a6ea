#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

/// The upright parchment on which an item, a life stone or a talent is shown: a title, a box of
/// properties and, at its foot, what can be done.
class TooltipPanel : public SpritePane {
 public:
  static constexpr double Width = 254;
  static constexpr double Height = 354;

 protected:
  static constexpr Placement TitlePlace{.x = 0, .y = 5};
  static constexpr Placement PropertiesPlace{.x = 20, .y = 98};
  static constexpr Placement ActionsPlace{.x = 22, .y = 262};

  TooltipPanel() : SpritePane(Width, Height) {}

  /// Holds all but the background. It is hidden at first.
  const Ref<Sprite>& content() const { return content_; }
  /// Hides the content and shows an ornament, which stays beneath whatever is shown later.
  void showEmpty();

  void onCreate() override;

 private:
  Ref<Sprite> content_;
  Ref<DisplayObject> lace_;
};

}  // namespace pelor
