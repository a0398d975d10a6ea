#pragma once

#include "engine/render/Geometry.h"

namespace pelor {

/// Where a display object stands in its parent: it is scaled and turned about its pivot, and the
/// pivot is then put at the position.
struct Transform {
  Point position;
  Point pivot;
  double scaleX = 1;
  double scaleY = 1;
  /// In radians, clockwise.
  double rotation = 0;
  /// How much further the y axis is turned than the x axis. Only a matrix brings this about.
  double skew = 0;

  /// The transform, with its pivot at 0, that has the same effect as `matrix`.
  static Transform fromMatrix(const Matrix& matrix);
  Matrix toMatrix() const;
};

}  // namespace pelor
