/*
 * Builds points and measures the straight line between two.
 */
#include "game/records/Pos.h"

#include <cmath>

namespace pelor {

Pos::Pos(int posX, int posY) {
  x = posX;
  y = posY;
}

double Pos::distance(const Pos& p1, const Pos& p2) {
  // Converting before subtracting keeps far-apart coordinates from overflowing an int.
  const double dx = static_cast<double>(p1.x) - p2.x;
  const double dy = static_cast<double>(p1.y) - p2.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace pelor
