#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

/// A row of a hero's lit stars alone. Beyond five, it shows only the further ones, as glittering
/// stars: star 6 is one of them, star 10 five.
class StarPane : public Sprite {
 public:
  enum Location { IN_PARENT_CENTER, IN_PARENT_LEFT, IN_PARENT_RIGHT };

  static constexpr int PlainStars = 5;

  explicit StarPane(Location location = IN_PARENT_CENTER) : location_(location) {}

  // Each setter lays the stars out again.
  void setStarNum(int count);
  void setStarWidth(int side);
  /// The gap between two stars; negative, they overlap.
  void setInterval(int interval);

  /// The room within which the stars are aligned. While it is 0, they start at the left.
  double width() const override { return width_; }
  void setWidth(double width) override;

  /// How many stars are shown.
  int star() const { return star_; }

 private:
  void layOut();
  Ref<DisplayObject> makeStar() const;
  double starX(int index) const;

  Location location_;
  int starNum_ = 0;
  int starWidth_ = 30;
  int interval_ = -4;
  double width_ = 0;
  int star_ = 0;
  /// Whether the children are glittering stars.
  bool seniorShown_ = false;
};

}  // namespace pelor
