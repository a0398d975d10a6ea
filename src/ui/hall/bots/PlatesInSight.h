#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "ui/hall/bots/GroundBehind.h"

namespace pelor::ui::hall {

/// The letters of the townsfolk's plates and of the gates' signs in a city, and where a walker may
/// stand without its figure over them. Every townsperson is drawn behind every walker, so a walker
/// who stops before a plate, or a rider who stands across one, hides it for as long as it stands
/// there, up to half a minute, and in a crowd the next one takes its place: the walkers stop beside
/// them, or before them where their figures stay below. Walking past is left alone.
class PlatesInSight {
 public:
  /// A walker's figure as two boxes over its feet, in its own units: the body on foot, or the
  /// rider, reaching to its label's height and a little over for the hat; and a mount, wider, to
  /// most of it. The fliers' names stand well over their heads: their figures end lower.
  static constexpr double kBodyReach = 66;
  static constexpr double kOverTheHeight = 10;
  static constexpr double kMountReach = 106;
  static constexpr double kMountHeight = 0.9;
  static constexpr double kFliersHeight = 280;
  static constexpr double kFliersHeadroom = 50;
  static constexpr double kFliersMountHeight = 0.75;
  /// A flier's rider and wings, or a rider and the blade or staff it holds out, either side of its
  /// feet, where they stand under the player's name.
  static constexpr double kFliersReach = 94;
  /// The depths that a stop may move to: where the avatars are placed.
  static constexpr double kNearest = 150;
  static constexpr double kFurthest = 295;

  /// The plates and signs of `city`, and the grounds behind the map and the fountain there, which
  /// no walker's stop takes either.
  static PlatesInSight of(int city, std::vector<GroundBehind> behind = {});

  /// Keeps the townsfolk of `city` in sight too: the head and body of each who bears no plate, as
  /// the wayfarer, whom the player finds by her figure (behind the walkers who stood before her,
  /// only her quest mark showed), and the face under each plate, which walkers' names lay across.
  /// The player's own walk may end there: it is the player's choice.
  void keepTownsfolksFigures(int city);
  /// Keeps in sight, as the figure of one who bears no plate, the head and body of each townsperson
  /// standing at `feet` that bears a quest mark over its plate, as the elder, to whom the Quest
  /// button walks the player: two or three walkers standing before her hid her for many seconds,
  /// her plate and mark left over their heads. Each call replaces the last.
  void keepMarkedFigures(const std::vector<Point>& feet);

  /// The size of a walker standing at depth `y`.
  double sizeAt(double y) const;
  /// Whether a walker whose label stands `height` of its own units over its feet, the top of its
  /// figure, would hide letters when standing at `feet`, on foot or `mounted`, or lay its name
  /// across a face or the player's figure; with `names` false, only the figure. The names keep
  /// off where a stop is left that does.
  bool covers(Point feet, double height, bool mounted, bool names = true) const;
  /// `at`, or the nearest spot between the town's left end and `right` from which such a walker
  /// hides none (and stands off the grounds behind the map and the fountain); `at` itself where
  /// there is none. With `draw`, a uniform draw from [0, 1), the spot is one drawn from the clear
  /// ones a little further than the nearest, where one is found.
  Point standingSpot(Point at, double height, bool mounted, double right,
                     const std::function<double()>& draw = {}) const;

  /// Keeps the player's own figure in sight too, as it stands with its feet at `feet`, its label
  /// `height` of its own units over them: no walker stops before it where its figure hides the
  /// player's head or body, as those who walk to the townsperson that the player stands before
  /// would. Walkers behind the player are drawn behind it, but under its name, which would read as
  /// theirs: none stops where its head or body stands under the player's name. On a mount, the
  /// rider's body reaches down to the middle of the mount. Without a value, only the letters.
  /// `name` is where the name is drawn, in the unit layer's frame, where it is known: it may stand
  /// moved along its line off the plates, some 35 off the feet, and a long one is wider than most;
  /// without it, a name of most lengths is taken, over the feet.
  void keepOwnFigure(std::optional<Point> feet, double height = 0, bool mounted = false,
                     std::optional<Rect> name = std::nullopt);

  /// The letters kept in sight, and the figures without a plate where kept, in the unit layer's
  /// frame.
  const std::vector<Rect>& letters() const { return letters_; }

 private:
  /// The nearest x to `x` at depth `y` where such a walker hides none, if any.
  std::optional<double> clearAlong(double x, double y, double height, bool mounted, double right,
                                   bool names) const;
  /// The spans of x at depth `y` where such a walker's feet put its figure over letters, or on the
  /// grounds behind the map and the fountain.
  std::vector<std::pair<double, double>> keptAt(double y, double height, bool mounted,
                                                bool names) const;

  bool growsWithDepth_ = true;
  std::vector<Rect> letters_;
  /// The figures of the townsfolk who bear a quest mark over their plates.
  std::vector<Rect> marked_;
  /// The faces under the townsfolk's plates, kept from the walkers' names only: the walkers who
  /// stroll to a townsperson stand before its body.
  std::vector<Rect> faces_;
  std::vector<GroundBehind> behind_;
  /// The player's own head and body, and the depth of its feet.
  std::optional<Rect> own_;
  double ownDepth_ = 0;
  /// The player's own name over its figure.
  std::optional<Rect> ownName_;
};

}  // namespace pelor::ui::hall
