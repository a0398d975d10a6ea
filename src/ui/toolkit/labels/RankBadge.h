#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

class Image;
class ImageNumbers;

/// How a `RankBadge` draws the places from 4 on, and whether it marks an own place off the list.
struct RankBadgeStyle {
  int glyphSet = 2;
  int gap = -8;
  double scale = 0.8;
  /// The height in which the digits are centred, that of the medals.
  double height = 60;
  /// Whether a place of 0 or less, the player's own one off the list, shows "images/rank_0".
  /// Without it such a place shows nothing.
  bool offList = false;
};

/// The place of a row in a ranking, or of the player in a side panel: the medal "images/rank_" +
/// place for places 1 to 3, the place in glyph digits centred in `Width` and the style's height
/// from 4 on. Setting another
/// place replaces what was shown, so a recycled row that moves from a medal to digits loses its
/// medal. It takes no touches.
class RankBadge : public Sprite {
 public:
  static constexpr double Width = 70;

  explicit RankBadge(RankBadgeStyle style = {}) : style_(style) {}
  ~RankBadge() override;

  /// The place shown; 0 at first, when the badge shows nothing.
  int rank() const { return rank_; }
  void setRank(int rank);

  /// The medal shown, "images/rank_2", or empty while digits or nothing show.
  const std::string& picture() const { return picture_; }
  /// The digits shown, or null.
  const Ref<ImageNumbers>& digits() const { return digits_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void show();

  RankBadgeStyle style_;
  int rank_ = 0;
  std::string picture_;
  Ref<Image> medal_;
  Ref<ImageNumbers> digits_;
};

}  // namespace pelor
