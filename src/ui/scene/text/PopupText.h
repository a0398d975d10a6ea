#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/display/Sprite.h"

namespace pelor {

class Image;

/// A row of glyph images that pops up over a unit in one of three styles, then reports its end.
/// Its tweens run on the main juggler, so numbers move on through a frozen or a faster fight.
class PopupText : public Sprite {
 public:
  /// Words and regenerations: rise 60 in 0.3 s; ends after 0.8 s.
  static constexpr int Text_Effect_Effect = 1;
  /// Heals from hits: grow from half size in 0.3 s; ends after 1 s.
  static constexpr int Text_Effect_Heal = 3;
  /// Losses: shrink from double size in 0.2 s, then drift 50 away from the centre line and 40 up
  /// while fading, in 0.8 s.
  static constexpr int Text_Effect_Damage = 4;

  /// Glyphs overlap their neighbours by this much.
  static constexpr double kOverlap = 5;

  /// Lays the images out left to right, centred on (x, y), and starts the style. `camp` 1 drifts
  /// left, any other right.
  Ref<PopupText> reset(const std::vector<Ref<Image>>& images, int style, double x, double y,
                       int camp);
  /// Called once, with the pop-up, when it has finished.
  void setCompleteCallback(Callback<void(const Ref<PopupText>&)> callback) {
    completeCallback_ = std::move(callback);
  }

  int camp() const { return camp_; }

 protected:
  void onDispose() override;

 private:
  void drift();
  void complete();

  double x_ = 0;
  double y_ = 0;
  int camp_ = 0;
  Callback<void(const Ref<PopupText>&)> completeCallback_;
};

}  // namespace pelor
