#include "ui/hall/ConvexHull.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/base/Sort.h"

namespace pelor::ui::hall {
namespace {

/// On which side of the line p1-p2 the point q lies: its sign, 0 on the line.
double orientation(Point p1, Point p2, Point q) {
  return p1.x * (q.y - p2.y) + p2.x * (p1.y - q.y) + q.x * (p2.y - p1.y);
}

/// Whether q1 and q2 lie on one side of the line p1-p2, as the crossing test reads it.
bool sameSide(Point p1, Point p2, Point q1, Point q2) {
  const double u = orientation(p1, p2, q1);
  const double v = orientation(p1, p2, q2);
  if (u == 0 && v == 0) return false;
  return (toInt32(u) < 0) == (toInt32(v) < 0);
}

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

/// The distances are not a strict order once a NaN crossing is among them, so this goes to
/// `stableSort` only.
void sortByDistance(std::vector<Point>& points, Point from) {
  stableSort(points, [from](Point a, Point b) { return distance(a, from) < distance(b, from); });
}

}  // namespace

ConvexHull::ConvexHull(std::vector<Point> wall, std::vector<Point> detours)
    : points_(std::move(wall)), busPoint_(std::move(detours)) {}

bool ConvexHull::isLineIntersect(Point a1, Point a2, Point b1, Point b2) {
  return !sameSide(a1, a2, b1, b2) && !sameSide(b1, b2, a1, a2);
}

Point ConvexHull::getLineIntersectPoint(Point q1, Point q2, Point p1, Point p2) {
  const double denominator = (q1.x - q2.x) * (p1.y - p2.y) - (q1.y - q2.y) * (p1.x - p2.x);
  const double q = q1.x * q2.y - q1.y * q2.x;
  const double p = p1.x * p2.y - p1.y * p2.x;
  return {(q * (p1.x - p2.x) - (q1.x - q2.x) * p) / denominator,
          (q * (p1.y - p2.y) - (q1.y - q2.y) * p) / denominator};
}

std::vector<Point> ConvexHull::crossings(Point start, Point end) const {
  std::vector<Point> found;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    if (isLineIntersect(start, end, points_[i - 1], points_[i])) {
      found.push_back(getLineIntersectPoint(start, end, points_[i - 1], points_[i]));
    }
  }
  return found;
}

std::optional<Point> ConvexHull::findNearestIntersectionPoint(Point start, Point end) const {
  std::vector<Point> found = crossings(start, end);
  if (found.empty()) return std::nullopt;
  sortByDistance(found, start);
  return found.front();
}

std::optional<Point> ConvexHull::findIntersectionPoint(Point start, Point end) const {
  for (std::size_t i = 1; i < points_.size(); ++i) {
    if (isLineIntersect(start, end, points_[i - 1], points_[i])) {
      return getLineIntersectPoint(start, end, points_[i - 1], points_[i]);
    }
  }
  return std::nullopt;
}

std::vector<Point> ConvexHull::busIntersection(Point start, Point end) const {
  if (!findNearestIntersectionPoint(start, end)) return {end};

  std::vector<Point> route;
  std::vector<Point> available = busPoint_;
  Point current = start;
  while (true) {
    const double low = std::min(current.x, end.x);
    const double high = std::max(current.x, end.x);
    std::vector<Point> candidates;
    for (const Point point : available) {
      if (point.x >= low && point.x <= high) candidates.push_back(point);
    }
    if (candidates.empty()) return route;

    // Nearest to where the walk began, not to where it stands now.
    sortByDistance(candidates, start);
    current = candidates.front();
    available.erase(std::find(available.begin(), available.end(), current));
    route.push_back(current);
    if (!findNearestIntersectionPoint(current, end)) {
      route.push_back(end);
      return route;
    }
  }
}

}  // namespace pelor::ui::hall
