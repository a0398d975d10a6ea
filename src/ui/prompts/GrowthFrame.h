#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Color.h"

namespace pelor {
class GameImageButton;
class MovieClip;
class Sprite;
}  // namespace pelor

namespace pelor::ui::prompts {

class ComparisonLab;

/// The look that the growth pop-ups share: a plate, a close button, a glow behind a title clip, and
/// rows of old and new values. It belongs to the pop-up that it dresses.
class GrowthFrame {
 public:
  static constexpr double Width = 440;

  explicit GrowthFrame(Sprite& tip) : tip_(tip) {}

  /// Under everything else.
  void addBackground(double height);
  /// Its tap takes the pop-up away at once and disposes it.
  Ref<GameImageButton> addCloseButton();
  /// Loops until `stop`.
  void addGlow();
  /// Plays once, and then stays on its last frame or, if it `drops`, goes.
  void addTitle(const std::string& pack, const std::string& clip, bool drops = false);
  /// Row `index` of those that start at `top`; every other one, from the first, is tinted.
  Ref<ComparisonLab> addRow(int index, double top, Rgb tint);

  /// Takes the clips off their juggler.
  void stop();

 private:
  Sprite& tip_;
  Ref<MovieClip> glow_;
  Ref<MovieClip> title_;
};

}  // namespace pelor::ui::prompts
