#include "ui/hall/bots/GroundBehindTheMap.h"

#include <algorithm>

#include "game/data/sheets/SheetNPCData.h"

namespace pelor::ui::hall {
namespace {

constexpr int kTheMap = 13;
/// How far the board reaches to either side of its foot, as a tap on it does.
constexpr double kBoardReach = 160;
/// How far a townsperson's figure, or the plate over it, reaches to either side of its feet.
constexpr double kFolkReach = 60;

}  // namespace

std::optional<GroundBehindTheMap> GroundBehindTheMap::of(int city) {
  const auto map = SheetNPCData::findByPK(kTheMap);
  if (!map || map->SceneId != city) return std::nullopt;
  const double boardLeft = map->PosX - kBoardReach - kFigureReach;
  const double boardRight = map->PosX + kBoardReach + kFigureReach;
  // A townsperson before the board, as the scout beside it, hides its ground too, as far back as
  // its feet and as far to its sides as it and its plate reach.
  double left = boardLeft;
  double right = boardRight;
  double foremost = map->PosY;
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->SceneId == city && npc->PosX > boardLeft && npc->PosX < boardRight) {
      foremost = std::max<double>(foremost, npc->PosY);
      left = std::min(left, npc->PosX - kFolkReach - kFigureReach);
      right = std::max(right, npc->PosX + kFolkReach + kFigureReach);
    }
  }
  return GroundBehindTheMap(left, right, foremost + kBefore);
}

bool GroundBehindTheMap::crosses(Point from, Point to) const {
  // The part of the walk between the ground's sides, then its rearmost point there: y runs
  // straight along the walk, so it lies at one end of that part.
  double enter = 0;
  double leave = 1;
  const double dx = to.x - from.x;
  if (dx == 0) {
    if (from.x <= left_ || from.x >= right_) return false;
  } else {
    const double atLeft = (left_ - from.x) / dx;
    const double atRight = (right_ - from.x) / dx;
    enter = std::max(enter, std::min(atLeft, atRight));
    leave = std::min(leave, std::max(atLeft, atRight));
    if (enter >= leave) return false;
  }
  const double dy = to.y - from.y;
  return std::min(from.y + enter * dy, from.y + leave * dy) < front_;
}

Point GroundBehindTheMap::before(Point at) const {
  return contains(at) ? Point{at.x, front_} : at;
}

Point GroundBehindTheMap::walkTo(Point from, Point to) const {
  const Point target = before(to);
  if (!crosses(from, target)) return target;
  if (from.y < front_) return {from.x, front_};
  return {target.x, front_};
}

}  // namespace pelor::ui::hall
