#pragma once

#include <array>

#include "engine/display/DisplayObject.h"
#include "engine/render/Painter.h"

namespace pelor {

/// A rectangle of one colour, whose corners can also be moved and coloured one by one. They are
/// numbered 0 top left, 1 top right, 2 bottom left and 3 bottom right; any other number throws.
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, Rgb color = kWhite);

  /// The colour of corner 0. Setting it colours all four.
  Rgb color() const { return corners_[0].color; }
  virtual void setColor(Rgb color);

  void setVertexPosition(int corner, double x, double y);
  /// In the texture's own space, 0 to 1: the painter finds the place in an atlas.
  void setVertexTexCoords(int corner, double u, double v);
  void setVertexColor(int corner, Rgb color);
  void setVertexAlpha(int corner, double alpha);

  /// For objects that hand quads to `Painter::drawQuads` themselves.
  const std::array<MeshVertex, 4>& corners() const { return corners_; }

  Rect localBounds() const override { return bounds_; }

 protected:
  void render(Painter& painter) override;

  /// Puts the corners on a rectangle of this size at the origin, and leaves the scale alone.
  void setRectangle(double width, double height);

 private:
  MeshVertex& cornerAt(int index);

  std::array<MeshVertex, 4> corners_;
  Rect bounds_;
};

}  // namespace pelor
