#include "ui/hall/bots/GroundBehind.h"

#include <algorithm>

#include "game/data/sheets/SheetNPCData.h"

namespace pelor::ui::hall {
namespace {

constexpr int kTheMap = 13;
/// How far the board reaches to either side of its foot, as a tap on it does.
constexpr double kBoardReach = 160;
/// Elder Maren stands before the fountain's basin, on the terrace behind the wall, which reaches
/// about as far to either side of her feet; the wayfarer before her left stands within it.
constexpr int kTheElder = 7;
constexpr double kBasinReach = 130;
/// How far a townsperson's figure, or the plate over it, reaches to either side of its feet.
constexpr double kFolkReach = 60;

}  // namespace

std::optional<GroundBehind> GroundBehind::behind(int id, double reach, int city,
                                                 bool toItsCorners) {
  const auto figure = SheetNPCData::findByPK(id);
  if (!figure || figure->SceneId != city) return std::nullopt;
  const double boardLeft = figure->PosX - reach - kFigureReach;
  const double boardRight = figure->PosX + reach + kFigureReach;
  // A townsperson before it, as the scout beside the board, hides its ground too, as far back as
  // its feet and as far to its sides as it and its plate reach.
  double left = boardLeft;
  double right = boardRight;
  double foremost = figure->PosY;
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->SceneId == city && npc->PosX > boardLeft && npc->PosX < boardRight) {
      foremost = std::max<double>(foremost, npc->PosY);
      left = std::min(left, npc->PosX - kFolkReach - kFigureReach);
      right = std::max(right, npc->PosX + kFolkReach + kFigureReach);
    }
  }
  return GroundBehind(left, right, foremost + kBefore, toItsCorners);
}

std::optional<GroundBehind> GroundBehind::ofTheMap(int city) {
  return behind(kTheMap, kBoardReach, city, false);
}

std::optional<GroundBehind> GroundBehind::ofTheFountain(int city) {
  // The strolls between the townsfolk on either side of it cross it often, to targets far beyond.
  return behind(kTheElder, kBasinReach, city, true);
}

std::vector<GroundBehind> GroundBehind::of(int city) {
  std::vector<GroundBehind> grounds;
  for (const auto& ground : {ofTheMap(city), ofTheFountain(city)}) {
    if (ground) grounds.push_back(*ground);
  }
  return grounds;
}

bool GroundBehind::crosses(Point from, Point to) const {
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

Point GroundBehind::before(Point at) const {
  return contains(at) ? Point{at.x, front_} : at;
}

Point GroundBehind::walkTo(Point from, Point to) const {
  const Point target = before(to);
  if (!crosses(from, target)) return target;
  if (from.y < front_) return {from.x, front_};
  if (!toItsCorners_ || (target.x > left_ && target.x < right_)) return {target.x, front_};
  // A target beyond its side is reached along its front, from that side's corner: straight before
  // the target, at the depth of this front, it stood far from the ground, as by Recruiter Hale
  // after a walk past the fountain.
  return {target.x <= left_ ? left_ : right_, front_};
}

}  // namespace pelor::ui::hall
