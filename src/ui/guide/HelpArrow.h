#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class MovieClip;
class Scale9Image;
struct Rect;
}  // namespace pelor

namespace pelor::ui::guide {

/// The guide's pointer: a looping clip, and around its tip an 84 x 84 hit area that is invisible.
///
/// Events: `Triggered` when the hit area is tapped.
class HelpArrow : public Sprite {
 public:
  static constexpr double kHitSize = 84;

  explicit HelpArrow(int direction) : direction_(direction) {}

  int direction() const { return direction_; }
  /// Whether it meets a wide button from the side, and so frames the whole button: its ring would
  /// lie over the button's word.
  bool framesItsControl() const { return direction_ == 4 || direction_ == 5; }
  /// Lays the frame round `control`, given in the pointer's own space; only a pointer that frames
  /// its control has one.
  void frame(const Rect& control);
  const Ref<Scale9Image>& controlFrame() const { return frame_; }

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void build();

  int direction_;
  Ref<MovieClip> clip_;
  Ref<Scale9Image> frame_;
};

}  // namespace pelor::ui::guide
