#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace pelor {

/// A texture and the grid that says how to stretch it: the corners around `grid` keep their size,
/// the edges stretch one way and `grid` itself both ways.
struct Scale9Textures {
  Ref<Texture> texture;
  /// In the texture's units. It may be fractional, and may reach the texture's edges.
  Rect grid;

  /// Three slices side by side, or one above the other: a fixed one of size `first`, one of size
  /// `second` that stretches, and the fixed rest.
  static Scale9Textures horizontalSlices(const Ref<Texture>& texture, double first, double second);
  static Scale9Textures verticalSlices(const Ref<Texture>& texture, double first, double second);
};

/// A picture that is resized without distorting its border. It starts at the texture's size; below
/// the size of the border itself, the border shrinks. Without a texture it draws nothing.
class Scale9Image : public DisplayObject {
 public:
  /// `borderScale` enlarges the border, and the first size.
  explicit Scale9Image(Scale9Textures textures = {}, double borderScale = 1);

  const Scale9Textures& textures() const { return textures_; }
  /// Keeps the present size; `readjustSize` takes on that of the texture.
  void setTextures(Scale9Textures textures);
  void readjustSize();

  Rgb color() const { return color_; }
  void setColor(Rgb color) { color_ = color; }

  /// The size before any scaling. Setting it leaves the scale alone.
  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double width) override { width_ = width; }
  void setHeight(double height) override { height_ = height; }

  Rect localBounds() const override;

 protected:
  void render(Painter& painter) override;
  void onDispose() override;

 private:
  Scale9Textures textures_;
  double borderScale_;
  double width_ = 0;
  double height_ = 0;
  Rgb color_ = kWhite;
};

}  // namespace pelor
