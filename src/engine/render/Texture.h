#pragma once

#include "engine/base/Object.h"
#include "engine/render/Geometry.h"

namespace pelor {

class RootTexture;

/// A picture that can be drawn: a whole GPU texture (`PixelTexture`, `RenderTexture`) or a part of
/// one (`SubTexture`). Textures can be made and measured without a GPU context.
///
/// Images hold their textures but never dispose them. The GPU memory goes with the last `Ref`, or
/// at once when the root is disposed; from then on the texture draws nothing.
class Texture : public Object {
 public:
  /// The size in display units, including any transparent margin that was trimmed off.
  double width() const { return width_; }
  double height() const { return height_; }
  /// Pixels per display unit.
  double scale() const { return scale_; }
  /// A rectangle that counts pixels, in display units.
  Rect toUnits(const Rect& pixels) const {
    return {pixels.x / scale_, pixels.y / scale_, pixels.width / scale_, pixels.height / scale_};
  }

  /// Where the stored pixels lie within `width` x `height`.
  const Rect& content() const { return content_; }
  bool isTrimmed() const { return content_ != Rect{0, 0, width_, height_}; }

  /// A part of `content` that hides whatever lies beneath it: every pixel in it is opaque, and so
  /// are the neighbours that smoothing mixes in. Empty when none is known.
  const Rect& opaqueArea() const { return opaqueArea_; }
  void setOpaqueArea(const Rect& area) { opaqueArea_ = area.intersection(content_); }

  /// A part of `content` outside which every pixel is fully transparent, and so are the neighbours
  /// that smoothing mixes in: drawn with blending, the rest shows nothing. Empty when none is
  /// known.
  const Rect& paintedArea() const { return paintedArea_; }
  void setPaintedArea(const Rect& area) { paintedArea_ = area.intersection(content_); }

  /// The texture that holds the pixels.
  virtual RootTexture& root() = 0;
  /// Maps texture coordinates, 0 to 1 across `content`, to those of the root.
  const Matrix& toRoot() const { return toRoot_; }

 protected:
  Texture(double width, double height, double scale)
      : width_(width), height_(height), scale_(scale), content_{0, 0, width, height} {}

  void setShape(double width, double height, const Rect& content, const Matrix& toRoot) {
    width_ = width;
    height_ = height;
    content_ = content;
    toRoot_ = toRoot;
    opaqueArea_ = opaqueArea_.intersection(content_);
    paintedArea_ = paintedArea_.intersection(content_);
  }

 private:
  double width_;
  double height_;
  double scale_;
  Rect content_;
  Rect opaqueArea_;
  Rect paintedArea_;
  Matrix toRoot_;
};

}  // namespace pelor
