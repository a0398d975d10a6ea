#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class TextField;

/// Shows the frame rate, the draw calls and the numbers of live textures and objects.
class StatsDisplay : public Sprite {
 public:
  /// Puts one at the bottom left of the stage, above everything, unless one is there.
  static void showOn(Stage& stage);

 protected:
  void onCreate() override;

 private:
  void onFrame(Event& event);

  Ref<TextField> text_;
  double seconds_ = 0;
  int frames_ = 0;
};

}  // namespace pelor
