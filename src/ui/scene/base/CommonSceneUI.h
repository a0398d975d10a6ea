#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

/// The base of a scene's overlay: the hall's and the fights'. It knows the view's size and can
/// flash the screen; it adds no control of its own. The scene disposes it with itself.
class CommonSceneUI : public Sprite {
 public:
  CommonSceneUI(double w, double h) : viewWidth_(w), viewHeight_(h) {}

  /// A white flash over the whole view, fading out in 1 s on the main juggler.
  virtual void flashScreen();

  double viewWidth() const { return viewWidth_; }
  double viewHeight() const { return viewHeight_; }

 protected:
  double viewWidth_;
  double viewHeight_;
};

}  // namespace pelor
