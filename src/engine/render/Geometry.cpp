/*
 * Computes lengths, overlaps, joint bounds and matrix inverses in doubles; the rectangle
 * operations work on edges and convert back to a corner and a size.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace pelor {

double Point::length() const {
  return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
  const Rect overlap =
      fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                std::min(bottom(), other.bottom()));
  // Rectangles that lie apart give a negative width or height here, and ones that merely touch
  // give zero.
  return overlap.isEmpty() ? Rect{} : overlap;
}

Rect Rect::united(const Rect& other) const {
  return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Matrix::apply(const Rect& rect) const {
  // Working from the two edge vectors keeps the size exact under a mere translation.
  const Point origin = apply(Point{rect.x, rect.y});
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  // Negative parts of the edge vectors move the corner: scaling x by -2 takes x 1, width 3 to x -2
  // - 6 = -8, width 6.
  return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
          std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverse() const {
  const double det = determinant();
  if (det == 0) return scaling(0, 0);
  // The offset is the negated translation passed through the inverted linear part.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace pelor
