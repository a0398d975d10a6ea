#pragma once

#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
class Tween;
}

namespace pelor::ui::guide {

/// A label that pulses about its middle, without end, from when it is first drawn.
class ScaleText : public GameLabel {
 public:
  using GameLabel::GameLabel;

 protected:
  void draw() override;
  void onDispose() override;

 private:
  Ref<Tween> pulse_;
};

}  // namespace pelor::ui::guide
