#pragma once

#include "engine/render/Geometry.h"

namespace pelor {

/// The flight of a lobbed missile: the parabola through its start, its end and a point half-way
/// across that lies above the end. Between points of equal x, the flight is straight.
class Parabola {
 public:
  /// The longer the way, the higher the arc.
  Parabola(Point start, Point end);

  /// Sets how far above the end the middle point lies.
  void parse(double waveHeight = 140) { waveHeight_ = waveHeight; }

  double getY(double x) const;
  Point getCurrent(Point point) const { return {point.x, getY(point.x)}; }
  /// The place at time `t` of a flight that moves across at an even speed.
  Point getTimeCurrent(double totalTime, double t) const;

 private:
  Point at(double progress) const;

  Point startPt_;
  Point endPt_;
  double waveHeight_;
};

}  // namespace pelor
