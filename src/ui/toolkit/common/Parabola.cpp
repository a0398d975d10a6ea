/*
 * Computes points on an arc by lifting a straight line between two ends.
 */
#include "ui/toolkit/common/Parabola.h"

#include <cmath>

namespace pelor {
namespace {

double waveHeightFor(double distance) {
  if (distance < 50) return 20;
  return distance > 300 ? 140 : distance / 800 * 140;
}

}  // namespace

Parabola::Parabola(Point start, Point end)
    : startPt_(start),
      endPt_(end),
      waveHeight_(waveHeightFor(std::trunc((end - start).length()))) {}

double Parabola::getY(double x) const {
  const double across = endPt_.x - startPt_.x;
  return across == 0 ? endPt_.y : at((x - startPt_.x) / across).y;
}

Point Parabola::getTimeCurrent(double totalTime, double t) const {
  // Testing the ends first also keeps a flight of zero time from dividing by zero.
  if (t == 0) return startPt_;
  return t >= totalTime ? endPt_ : at(t / totalTime);
}

Point Parabola::at(double progress) const {
  const Point straight = startPt_ + (endPt_ - startPt_) * progress;
  if (startPt_.x == endPt_.x) return straight;
  // Since y grows downwards, lifting subtracts. From y 100 to y 0 with a wave height of 20, the
  // line's middle is 50 and the lift 70, so the arc passes through -20 half-way.
  const double lift = (startPt_.y + endPt_.y) / 2 - (endPt_.y - waveHeight_);
  return {straight.x, straight.y - lift * 4 * progress * (1 - progress)};
}

}  // namespace pelor
