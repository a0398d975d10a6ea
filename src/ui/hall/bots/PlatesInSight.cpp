#include "ui/hall/bots/PlatesInSight.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/data/sheets/SheetNPCData.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::ui::hall {
namespace {

constexpr int kOpensAWindow = 2;
constexpr int kPassage = 4;
constexpr int kShop = 5;

/// A plate hangs this far over its figure's feet and sways a little; its letters stand within its
/// inner band, and no plate is 140 wide. Under the player's own name it may drop a little towards
/// its figure's head.
constexpr double kPlateAt = -150;
constexpr double kLettersHalfWidth = 65;
constexpr double kLettersHalfHeight = 11;
constexpr double kDrop = 12;
/// A gate's sign stands at its foot: its board, from end to end. That of the main city's gate,
/// where the player comes back from the other city just before it, stands beside the gate, to its
/// right.
constexpr double kSignHalfWidth = 54;
constexpr double kMainCitysSignAcross = 139;
constexpr double kSignTop = -21;
constexpr double kSignBottom = -1;
/// A townsperson who bears no plate, as the wayfarer, is found by its figure: its head and body,
/// under the quest mark that bobs over some, to the middle of its height, but for the arms.
constexpr double kFigureHalfWidth = 20;
constexpr double kFigureTop = -145;
constexpr double kFigureMiddle = -66;
/// One who bears a plate is known by it, and by the face under it, which no walker's name crosses:
/// the lower half of its head, from under the brim of a hat or a cap, or the hair, down to the
/// chin, or the beard's end. Over it the hats rise to 137, under the brims some 40 lower, and the
/// chins stand at 72 and the beards at 59: a box over the hats missed the mouths and the chins.
constexpr double kFaceHalfWidth = 20;
constexpr double kFaceTop = -104;
constexpr double kFaceBottom = -59;
/// Depths tried for a stop, apart from its own.
constexpr double kDepthStep = 5;
/// Beyond this the letters are left as they are: every place may be crowded out.
constexpr double kNoFurther = 600;

/// How far about the nearest clear spot a walker moved from a plate may stand, half as far back or
/// forward, and how many spots there it tries, and as many along the depth.
constexpr double kSpread = 40;
constexpr int kDraws = 16;

constexpr double kOtherSize = 0.8;

/// The player's own figure kept in sight: its head and body, the rider's on a mount, from the top
/// of its figure down to its middle.
constexpr double kOwnHalfWidth = 40;
constexpr double kOwnKept = 0.5;
/// A rider's body sits on its mount, whose back stands well below the label: down to the middle
/// of the mount, which ends some two thirds of the way up.
constexpr double kOwnMountedKept = 0.3;
/// A name stands over its figure's label height, at its own size, and is drawn over every figure:
/// the player's own over one that stands under it, behind the player as before it, reads as that
/// one's name; a walker's lies across the face of the townsperson that it stands before, and
/// across the player's figure.
constexpr double kNameHalfWidth = 75;
constexpr double kNameHeight = 23;

}  // namespace

PlatesInSight PlatesInSight::of(int city, std::vector<GroundBehind> behind) {
  PlatesInSight sight;
  sight.growsWithDepth_ = city == SceneManager::kMainCity;
  sight.behind_ = std::move(behind);
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->SceneId != city) continue;
    const double x = npc->PosX;
    const double y = npc->PosY;
    if (npc->Type == kOpensAWindow || npc->Type == kShop) {
      sight.letters_.push_back(
          Rect::fromEdges(x - kLettersHalfWidth, y + kPlateAt - kLettersHalfHeight,
                          x + kLettersHalfWidth, y + kPlateAt + kLettersHalfHeight + kDrop));
    } else if (npc->Type == kPassage) {
      const double sign = x + (city == SceneManager::kMainCity ? kMainCitysSignAcross : 0);
      sight.letters_.push_back(Rect::fromEdges(sign - kSignHalfWidth, y + kSignTop,
                                               sign + kSignHalfWidth, y + kSignBottom));
    }
  }
  return sight;
}

void PlatesInSight::keepTownsfolksFigures(int city) {
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->SceneId != city || npc->Type == kPassage) continue;
    const double x = npc->PosX;
    const double y = npc->PosY;
    if (npc->Type == kOpensAWindow || npc->Type == kShop) {
      faces_.push_back(
          Rect::fromEdges(x - kFaceHalfWidth, y + kFaceTop, x + kFaceHalfWidth, y + kFaceBottom));
      continue;
    }
    letters_.push_back(Rect::fromEdges(x - kFigureHalfWidth, y + kFigureTop, x + kFigureHalfWidth,
                                       y + kFigureMiddle));
  }
}

void PlatesInSight::keepMarkedFigures(const std::vector<Point>& feet) {
  marked_.clear();
  for (const Point at : feet) {
    marked_.push_back(Rect::fromEdges(at.x - kFigureHalfWidth, at.y + kFigureTop,
                                      at.x + kFigureHalfWidth, at.y + kFigureMiddle));
  }
}

void PlatesInSight::keepOwnFigure(std::optional<Point> feet, double height, bool mounted,
                                  std::optional<Rect> name) {
  own_.reset();
  ownName_.reset();
  if (!feet) return;
  const double size = sizeAt(feet->y);
  const double kept = mounted ? kOwnMountedKept : kOwnKept;
  own_ = Rect::fromEdges(feet->x - kOwnHalfWidth * size, feet->y - height * size,
                         feet->x + kOwnHalfWidth * size, feet->y - height * size * kept);
  ownName_ = name && !name->isEmpty()
                 ? *name
                 : Rect::fromEdges(feet->x - kNameHalfWidth, feet->y - height * size - kNameHeight,
                                   feet->x + kNameHalfWidth, feet->y - height * size);
  ownDepth_ = feet->y;
}

double PlatesInSight::sizeAt(double y) const {
  return growsWithDepth_ ? (y + 500) / 1000 : kOtherSize;
}

std::vector<std::pair<double, double>> PlatesInSight::keptAt(double y, double height, bool mounted,
                                                             bool names) const {
  const double size = sizeAt(y);
  std::vector<std::pair<double, double>> kept;
  const bool flies = mounted && height >= kFliersHeight;
  const auto box = [&](double reach, double top, bool mount) {
    for (const auto* boxes : {&letters_, &marked_}) {
      for (const Rect& letters : *boxes) {
        if (letters.y < y && y - top * size < letters.bottom()) {
          kept.emplace_back(letters.x - reach * size, letters.right() + reach * size);
        }
      }
    }
    // The player's own figure is hidden only by those who stand before it.
    if (own_ && y > ownDepth_ && y - top * size < own_->bottom()) {
      kept.emplace_back(own_->x - reach * size, own_->right() + reach * size);
    }
    // Its name, before it or behind it, by the head or the body: the mount stands lower.
    // A flier's wings spread level with its rider, wider than the body, and so do a rider's blade
    // or staff held out: a mage on the stag stood with the end of hers under a long name.
    if (ownName_ && !mount && ownName_->y < y && y - top * size < ownName_->bottom()) {
      const double across = mounted ? kFliersReach : reach;
      kept.emplace_back(ownName_->x - across * size, ownName_->right() + across * size);
    }
  };
  box(kBodyReach, flies ? height - kFliersHeadroom : height + kOverTheHeight, false);
  if (mounted) box(kMountReach, height * (flies ? kFliersMountHeight : kMountHeight), true);
  // The name over the figure, drawn over every figure: over the face of the townsperson that it
  // stands before, and over the player's own figure, before it or behind it.
  const double nameBottom = y - height * size;
  const double nameTop = nameBottom - kNameHeight;
  const auto name = [&](const Rect& at) {
    if (at.y < nameBottom && nameTop < at.bottom()) {
      kept.emplace_back(at.x - kNameHalfWidth, at.right() + kNameHalfWidth);
    }
  };
  // Before a townsperson, where the walkers stop that stroll to it, the name lies across its
  // face; behind it, the name stands higher, by the plate.
  if (names) {
    for (const Rect& face : faces_) {
      if (y > face.bottom() - kFaceBottom) name(face);
    }
    if (own_) name(*own_);
  }
  for (const auto& ground : behind_) {
    if (y < ground.front()) kept.emplace_back(ground.left(), ground.right());
  }
  return kept;
}

bool PlatesInSight::covers(Point feet, double height, bool mounted, bool names) const {
  return std::ranges::any_of(keptAt(feet.y, height, mounted, names), [&](const auto& span) {
    return feet.x > span.first && feet.x < span.second;
  });
}

std::optional<double> PlatesInSight::clearAlong(double x, double y, double height, bool mounted,
                                                double right, bool names) const {
  const auto kept = keptAt(y, height, mounted, names);
  const auto inside = [&](double at) {
    return std::ranges::any_of(
        kept, [&](const auto& span) { return at > span.first && at < span.second; });
  };
  if (!inside(x)) return x;
  // The nearest clear x lies at the end of a span; the spans' ends are all there is to try.
  std::optional<double> best;
  for (const auto& [from, to] : kept) {
    for (const double end : {from, to}) {
      if (end < 0 || end >= right || inside(end)) continue;
      if (!best || std::abs(end - x) < std::abs(*best - x)) best = end;
    }
  }
  return best;
}

Point PlatesInSight::standingSpot(Point at, double height, bool mounted, double right,
                                  const std::function<double()>& draw) const {
  if (!covers(at, height, mounted)) return at;
  std::optional<Point> best;
  double bestDistance = kNoFurther;
  // The names keep off the faces and the player's figure where there is room: a rider's name,
  // before a row of townsfolk, crosses a face wherever its figure leaves the plates in sight.
  bool names = true;
  const auto tryDepth = [&](double y) {
    if (const auto x = clearAlong(at.x, y, height, mounted, right, names)) {
      const double distance = std::hypot(*x - at.x, y - at.y);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = Point{*x, y};
      }
    }
  };
  for (const bool withNames : {true, false}) {
    names = withNames;
    tryDepth(at.y);
    for (double y = kNearest; y <= kFurthest; y += kDepthStep) tryDepth(y);
    if (best) break;
  }
  if (!best || !draw) return best.value_or(at);
  // The nearest clear spot lies on the edge of what is kept in sight, and is the same for many
  // walks: all those before a plate end at one of its ends, those to a gate just behind its sign.
  // Each walker stands at a clear spot drawn about it, so that they don't pile up there, one figure
  // with one name: about it, or along its depth where the clear ground is no deeper.
  const double reach = bestDistance + kSpread;
  const double nearest = std::min(kNearest, at.y);
  const double furthest = std::max(kFurthest, at.y);
  for (int i = 0; i < 2 * kDraws; ++i) {
    const double dx = (2 * draw() - 1) * kSpread;
    const double dy = i < kDraws ? (2 * draw() - 1) * kSpread / 2 : 0;
    const Point stop{best->x + dx, std::clamp(best->y + dy, nearest, furthest)};
    if (stop.x >= 0 && stop.x < right && std::hypot(stop.x - at.x, stop.y - at.y) <= reach &&
        !covers(stop, height, mounted, names)) {
      return stop;
    }
  }
  return *best;
}

}  // namespace pelor::ui::hall
