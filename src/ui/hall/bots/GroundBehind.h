#pragma once

#include <optional>
#include <vector>

#include "engine/render/Geometry.h"

namespace pelor::ui::hall {

/// The ground behind a wide figure of the town and the townsfolk standing before it, as far to the
/// sides of it and of each of them, plate included, as a walker's figure reaches: behind the Map of
/// the Realm's board, and behind the fountain, where Elder Maren stands with the wayfarer before
/// her. Every townsperson is drawn behind every walker, so a walker standing there, or passing
/// through, would be drawn over the board, the townsfolk and the plates on them and beside them;
/// the walkers keep to the ground before it. It stretches back to the wall.
class GroundBehind {
 public:
  /// How far a walker's figure, a rider's too, reaches to either side of its feet.
  static constexpr double kFigureReach = 60;
  /// How far before the foremost foot there a walker's feet stay.
  static constexpr double kBefore = 5;

  /// The ground behind the map of `city`, or none when the map stands elsewhere.
  static std::optional<GroundBehind> ofTheMap(int city);
  /// The ground behind the fountain of `city`, or none when the elder stands elsewhere.
  static std::optional<GroundBehind> ofTheFountain(int city);
  /// Both of `city` that it has.
  static std::vector<GroundBehind> of(int city);

  double left() const { return left_; }
  double right() const { return right_; }
  /// The least y of the ground before it.
  double front() const { return front_; }

  bool contains(Point at) const { return at.x > left_ && at.x < right_ && at.y < front_; }
  /// Whether a straight walk from `from` to `to` passes over it.
  bool crosses(Point from, Point to) const;
  /// `at`, or the spot straight before it on the ground before it.
  Point before(Point at) const;
  /// Where a walker standing at `from` goes instead of `to` without passing over it: `to` when the
  /// way is clear; the spot straight before itself when it stands to one side, further back; else
  /// the spot straight before `to`, or, behind the fountain, for a `to` beyond its side, the corner
  /// of its front there.
  Point walkTo(Point from, Point to) const;

 private:
  GroundBehind(double left, double right, double front, bool toItsCorners)
      : left_(left), right_(right), front_(front), toItsCorners_(toItsCorners) {}
  /// Behind the figure `id` of `city`, which reaches `reach` to either side of its feet.
  static std::optional<GroundBehind> behind(int id, double reach, int city, bool toItsCorners);

  double left_;
  double right_;
  double front_;
  bool toItsCorners_;
};

}  // namespace pelor::ui::hall
