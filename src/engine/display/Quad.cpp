/*
 * Keeps four corners and the bounds around them, and hands the corners to the painter. Whatever
 * moves a corner must also renew `bounds_`, because `localBounds` returns it without looking at
 * the corners.
 */
#include "engine/display/Quad.h"

#include "engine/base/Error.h"

namespace pelor {

Quad::Quad(double width, double height, Rgb color)
    : corners_{
          {{0, 0, 0, 0, color}, {0, 0, 1, 0, color}, {0, 0, 0, 1, color}, {0, 0, 1, 1, color}}} {
  setRectangle(width, height);
}

void Quad::setColor(Rgb color) {
  for (MeshVertex& corner : corners_) corner.color = color;
}

void Quad::setVertexPosition(int corner, double x, double y) {
  MeshVertex& moved = cornerAt(corner);
  moved.x = static_cast<float>(x);
  moved.y = static_cast<float>(y);
  // Starts afresh from one corner, since the old bounds could only grow. Moving corner 3 of a 10
  // by 10 quad to (20, 5) gives bounds of 20 by 10.
  bounds_ = {moved.x, moved.y, 0, 0};
  for (const MeshVertex& other : corners_) bounds_ = bounds_.united({other.x, other.y, 0, 0});
}

void Quad::setVertexTexCoords(int corner, double u, double v) {
  cornerAt(corner).u = static_cast<float>(u);
  cornerAt(corner).v = static_cast<float>(v);
}

void Quad::setVertexColor(int corner, Rgb color) {
  cornerAt(corner).color = color;
}

void Quad::setVertexAlpha(int corner, double alpha) {
  cornerAt(corner).alpha = static_cast<float>(alpha);
}

void Quad::render(Painter& painter) {
  painter.drawQuads(corners_, nullptr);
}

void Quad::setRectangle(double width, double height) {
  // For 30 by 20, corner 1 lands at (30, 0) and corner 3 at (30, 20). Colours, alpha and texture
  // coordinates stay.
  corners_[0].x = corners_[2].x = corners_[0].y = corners_[1].y = 0;
  corners_[1].x = corners_[3].x = static_cast<float>(width);
  corners_[2].y = corners_[3].y = static_cast<float>(height);
  bounds_ = Matrix::scaling(width, height).apply(Rect{0, 0, 1, 1});
}

MeshVertex& Quad::cornerAt(int index) {
  // Checked while still signed, as the cast would turn -1 into a huge index.
  if (index < 0 || index >= std::ssize(corners_)) throw Error("A quad has no corner {}", index);
  return corners_[static_cast<std::size_t>(index)];
}

}  // namespace pelor
