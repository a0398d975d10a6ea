#pragma once

#include <optional>
#include <vector>

#include "engine/render/Geometry.h"

namespace pelor::ui::hall {

/// Where a straight walk in the town first meets its wall line, and which detour points take a
/// walker round it. The wall line is an open polyline: point i - 1 and point i form segment i, and
/// the last point is not joined to the first. Despite the name, no polygon is built or tested.
///
/// The tests are deliberately coarse, and the town's data was laid out with them: an orientation
/// value is cut to a whole number before its sign is read, so an end point within a unit of a
/// wall's line counts as lying on it; and a route that finds no detour point on its way stops
/// short of the target instead of failing.
class ConvexHull {
 public:
  ConvexHull(std::vector<Point> wall, std::vector<Point> detours);

  /// Whether segments a1-a2 and b1-b2 count as crossing. Four points on one line always do, even
  /// far apart.
  static bool isLineIntersect(Point a1, Point a2, Point b1, Point b2);
  /// Where the infinite lines through q1, q2 and through p1, p2 meet. Both coordinates are NaN
  /// when the four points lie on one line, and infinite for distinct parallel lines.
  static Point getLineIntersectPoint(Point q1, Point q2, Point p1, Point p2);

  /// The crossing of start-end with the wall nearest to start, or none.
  std::optional<Point> findNearestIntersectionPoint(Point start, Point end) const;
  /// The crossing with the first wall segment, in wall order, that start-end crosses, or none.
  std::optional<Point> findIntersectionPoint(Point start, Point end) const;
  /// The points to walk in order from start (which is not among them). It ends with `end` only
  /// when the last leg is free of the wall, and may be empty.
  std::vector<Point> busIntersection(Point start, Point end) const;

  /// The wall line encloses nothing, so no point lies inside it.
  bool hitTest(double /*x*/, double /*y*/) const { return false; }

  const std::vector<Point>& wall() const { return points_; }
  const std::vector<Point>& detours() const { return busPoint_; }

 private:
  std::vector<Point> crossings(Point start, Point end) const;

  std::vector<Point> points_;
  std::vector<Point> busPoint_;
};

}  // namespace pelor::ui::hall
