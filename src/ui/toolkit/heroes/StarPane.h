#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

/// A row of a hero's stars. Beyond five, it shows only the further ones, as glittering stars.
class StarPane : public Sprite {
 public:
  enum Location { IN_PARENT_CENTER, IN_PARENT_LEFT, IN_PARENT_RIGHT };

  static constexpr int PlainStars = 5;

  explicit StarPane(Location location = IN_PARENT_CENTER) : location_(location) {}

  void setStarNum(int count);
  void setStarWidth(int side);
  /// The gap between two stars.
  void setInterval(int interval);

  /// The room within which the stars are aligned. While it is 0, they start at the left.
  double width() const override { return width_; }
  void setWidth(double width) override;

 private:
  void rebuild();
  double starX(int index, int count) const;

  Location location_;
  int starNum_ = 0;
  int starWidth_ = 30;
  int interval_ = -4;
  double width_ = 0;
};

}  // namespace pelor
