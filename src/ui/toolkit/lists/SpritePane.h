#pragma once

#include "engine/controls/layout/Layout.h"
#include "engine/display/Sprite.h"

namespace pelor {

/// A sprite that reports a fixed size, whatever it holds and however it is scaled.
class SpritePane : public Sprite {
 public:
  SpritePane(double width, double height) : size_{width, height} {}

  double width() const override { return size_.width; }
  double height() const override { return size_.height; }

 protected:
  void setReportedSize(Size size) { size_ = size; }

 private:
  Size size_;
};

}  // namespace pelor
