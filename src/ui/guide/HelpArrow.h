#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class MovieClip;
}

namespace pelor::ui::guide {

/// The guide's pointer: a looping clip, and around its tip an 84 x 84 hit area that is invisible.
///
/// Events: `Triggered` when the hit area is tapped.
class HelpArrow : public Sprite {
 public:
  static constexpr double kHitSize = 84;

  explicit HelpArrow(int direction) : direction_(direction) {}

  int direction() const { return direction_; }

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void build();

  int direction_;
  Ref<MovieClip> clip_;
};

}  // namespace pelor::ui::guide
