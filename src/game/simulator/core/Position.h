#pragma once

#include <cmath>

#include "engine/base/Numbers.h"

namespace pelor::sim {

/// A point of the lane, as a plain value. Events carry it as a `Pos` record.
struct Position {
  int x = 0;
  int y = 0;

  bool operator==(const Position&) const = default;
};

/// Reach and travel time count along the lane alone.
inline int laneDistance(Position a, Position b) {
  return toInt32(std::abs(static_cast<double>(a.x) - b.x));
}

/// The x that lies `distance` to the right or to the left of `x`.
inline int shiftedX(int x, bool toRight, int distance) {
  return toRight ? wrappingAdd(x, distance) : wrappingSubtract(x, distance);
}

inline double distance(Position a, Position b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace pelor::sim
