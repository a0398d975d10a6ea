#include "ui/hall/OwnNamePlace.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Sprite.h"
#include "ui/hall/LabelRoom.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/TownLabels.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall::labels {
namespace {

/// The steps in which the player's own name moves along its line to come clear of what stands over
/// the town; it moves no further than its own length, so that it still stands by its figure.
constexpr double kAsideStep = 4;
/// How far the player's own name moves down to come clear of a plate where the top of its figure is
/// not known.
constexpr double kGrazeReach = 8;
/// How far a plate beside that finds no room along its line drops towards its figure's head to
/// come clear of the player's own name over it.
constexpr double kDropReach = 12;
/// How far beside a figure's feet the player's own figure stands right before it, hiding it, as
/// where a walk to it ends.
constexpr double kRightBefore = 20;
/// How far into the top of its figure's head the player's own name alone may go down to leave a
/// plate room under that plate's quest mark: over the tips of the hair, the hat or the helmet.
constexpr double kOntoTheHead = 12;
/// The steps in which the player's own name is moved off the townsfolk's faces.
constexpr double kOffFacesStep = 2;
/// How deep into the lower half of a townsperson's head a plate of another may lie, over the brim
/// of a hat and the brow, and still leave the eyes under it.
constexpr double kBrow = 8;

/// How far the townsfolk's heads and the top of the player's own figure sway as they stand: a
/// place that the player's own name took off a face stands while they sway by no more, so that the
/// name does not step between it and the face at every few frames, as before Mine Foreman Gorrik on
/// the stag.
constexpr double kFaceSway = 4;

/// What the player's own name and the title over it cover together: they move as one, so that a
/// plate that makes room for the name makes room for the title too, and neither is left out for
/// the other.
Rect ownBlock(const Sprite& scene, const DisplayObject& own, const DisplayObject* ownTitle) {
  const Rect name = own.boundsIn(scene);
  if (name.isEmpty() || !ownTitle || !ownTitle->visible()) return name;
  const Rect title = ownTitle->boundsIn(scene);
  return title.isEmpty() ? name : name.united(title);
}

/// How far down, within `kDropReach` and no lower than onto its figure's head, the plate `at`
/// comes clear of what stands, with the room that a label left out needs; none where it does not.
std::optional<double> dropClear(const Sprite& scene, const Rect& view,
                                const std::vector<Rect>& taken, const std::vector<Rect>& standing,
                                const DisplayObject& plate, const Rect& at) {
  const auto figure = refCast<SceneUnit>(plate.parent());
  if (!figure || !figure->roleMC()) return std::nullopt;
  const Rect drawn = figure->roleMC()->boundsIn(scene);
  if (drawn.isEmpty()) return std::nullopt;
  for (double down = 1; down <= kDropReach; ++down) {
    const Rect dropped{at.x, at.y + down, at.width, at.height};
    if (dropped.bottom() > drawn.y - kLabelRoomY) break;
    if (!within(dropped, view) || overlaps(withRoom(dropped), taken)) continue;
    if (std::ranges::none_of(standing, [&](const Rect& other) {
          return !grown(withRoom(other), kReturnMargin, kReturnMargin)
                      .intersection(dropped)
                      .isEmpty();
        }))
      return down;
  }
  return std::nullopt;
}

/// Whether the plate, moved to `at`, lies across the face of a townsperson other than its own, from
/// the eyes down: the lower half of the head, less `kBrow`, but for the sides of a hat's brim. So
/// Steward Pell's lay, slid out of the way of the rider's name before Festival Crier Wynn, across
/// Merchant Tobin's eyes. Over the top of a hat, a brim's end or the brow it is still read as its
/// own figure's, with the face under it.
bool onAFace(const FacesByFigure& faces, const DisplayObject& plate, const Rect& at) {
  const DisplayObject* figure = plate.parent().get();
  return std::ranges::any_of(faces, [&](const auto& face) {
    const Rect& head = face.second;
    const Rect eyes = Rect::fromEdges(head.x + head.width / 4, head.y + head.height / 2 + kBrow,
                                      head.right() - head.width / 4, head.bottom());
    return face.first != figure && !eyes.intersection(at).isEmpty();
  });
}

/// Where the player's own name stands beside the plates that it meets: how far it moves along its
/// line and down, and how far each of those plates slides along its own.
struct BesidePlates {
  double across = 0;
  double down = 0;
  std::vector<std::pair<DisplayObject*, double>> slides;
};

/// The nearest place for the player's own name, within `lowest` down and `reach` along its line,
/// where each plate that it meets slides along its line out of its way, no further than its figure
/// still stands under it, a label's room in from its end, and then lies on the screen, off the
/// overlay, clear of the other plates and off the `bareHeads` of the townsfolk who bear none, over
/// which a plate reads as that one's. The place
/// of the frame before, `kept`, serves first, so that the name and the plates keep still as the
/// plates sway; none where there is no such place.
std::optional<BesidePlates> placeBesidePlates(const Sprite& scene, const Rect& view,
                                              const std::vector<Rect>& taken,
                                              const std::vector<Rect>& bareHeads,
                                              const std::vector<DisplayObject*>& placed,
                                              const std::vector<Rect>& plateBounds,
                                              const Rect& bounds, double lowest, double reach,
                                              Point kept) {
  std::vector<std::optional<double>> figureAt;
  for (DisplayObject* plate : placed) {
    const auto figure = plate->parent();
    figureAt.push_back(figure ? std::optional(scene.globalToLocal(figure->localToGlobal({0, 0})).x)
                              : std::nullopt);
  }
  std::vector<Rect> after;
  // Every place tried lies within this, that of the frame before too where it still serves; a unit
  // more about it, so that no rounding of the places' edges leaves out what one of them meets.
  const double along = std::max(reach, std::abs(kept.x));
  const std::vector<Rect> takenNear = meeting(
      taken, grown(withRoom(Rect::fromEdges(bounds.x - along, bounds.y, bounds.right() + along,
                                            bounds.bottom() + lowest)),
                   1, 1));
  const auto trySpot = [&](double across, double down) -> std::optional<BesidePlates> {
    const Rect at{bounds.x + across, bounds.y + down, bounds.width, bounds.height};
    if (!within(at, view) || overlaps(withRoom(at), takenNear)) return std::nullopt;
    const Rect room = grown(withRoom(at), kReturnMargin, kReturnMargin);
    BesidePlates spot{across, down, {}};
    after.assign(plateBounds.begin(), plateBounds.end());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Rect& plate = plateBounds[i];
      if (room.intersection(plate).isEmpty()) continue;
      if (!figureAt[i]) return std::nullopt;
      // Out of its way to the side that its figure stands on.
      const double left = room.x - plate.right() - 1;
      const double right = room.right() - plate.x + 1;
      const double by = *figureAt[i] < at.center().x ? left : right;
      const Rect slid{plate.x + by, plate.y, plate.width, plate.height};
      if (std::abs(slid.center().x - *figureAt[i]) > plate.width / 2 - kLabelRoomX ||
          !within(slid, view) || overlaps(withRoom(slid), taken) || overlaps(slid, bareHeads))
        return std::nullopt;
      after[i] = slid;
      spot.slides.emplace_back(placed[i], by);
    }
    if (spot.slides.empty()) return std::nullopt;
    for (std::size_t i = 0; i < after.size(); ++i) {
      for (std::size_t j = i + 1; j < after.size(); ++j) {
        if (!withRoom(after[i]).intersection(after[j]).isEmpty()) return std::nullopt;
      }
    }
    return spot;
  };
  if ((kept.x != 0 || kept.y != 0) && kept.y <= lowest) {
    if (auto spot = trySpot(kept.x, kept.y)) return spot;
  }
  std::optional<BesidePlates> best;
  double bestCost = 0;
  for (double x = -reach; x <= reach; ++x) {
    for (double y = 0; y <= lowest; ++y) {
      const double cost = std::hypot(x, y);
      if (best && cost >= bestCost) continue;
      auto spot = trySpot(x, y);
      if (!spot) continue;
      double slid = 0;
      for (const auto& [plate, by] : spot->slides) slid += std::abs(by);
      if (best && cost + slid >= bestCost) continue;
      best = std::move(spot);
      bestCost = cost + slid;
    }
  }
  return best;
}

}  // namespace

OwnFigure ownFigureOf(const Sprite& scene, const HallSceneUnit* avatar) {
  if (!avatar) return {};
  OwnFigure figure{scene.globalToLocal(avatar->localToGlobal({0, 0})), std::nullopt};
  const auto& data = avatar->unitData();
  figure.standing = data && data->moveMgr() &&
                    data->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP;
  for (const auto* clip : {avatar->roleMC().get(), avatar->mountRoleMC().get()}) {
    if (!clip || !clip->visible()) continue;
    const Rect drawn = clip->boundsIn(scene);
    if (drawn.isEmpty()) continue;
    if (clip == avatar->roleMC().get()) {
      figure.head = drawn.y;
      figure.rider = drawn;
    } else {
      figure.mount = drawn;
    }
    figure.top = std::min(figure.top.value_or(drawn.y), drawn.y);
    figure.drawn = figure.drawn.isEmpty() ? drawn : figure.drawn.united(drawn);
  }
  return figure;
}

std::optional<OwnPlace> placeOwnName(const Sprite& scene, const Rect& view,
                                     const std::vector<Rect>& taken,
                                     const std::vector<Rect>& bareHeads, const FacesByFigure& faces,
                                     const std::vector<DisplayObject*>& plates,
                                     const OwnFigure& figure, const DisplayObject& own,
                                     const DisplayObject* ownTitle, bool withTitle, Point before) {
  const double across0 = before.x;
  const double down0 = before.y;
  const Rect bounds = ownBlock(scene, own, withTitle ? ownTitle : nullptr);
  if (bounds.isEmpty()) return OwnPlace{};

  // The plates that have their place, clear of the overlay and of one another, whether shown the
  // frame before or not.
  std::vector<Rect> plateBounds;
  std::vector<DisplayObject*> placed;
  for (DisplayObject* plate : plates) {
    const Rect at = plate->boundsIn(scene);
    if (!at.isEmpty() && within(at, view) && !overlaps(withRoom(at), taken) &&
        !overlaps(withRoom(at), plateBounds)) {
      plateBounds.push_back(at);
      placed.push_back(plate);
    }
  }
  // It keeps the room that a plate left out needs to come back.
  const auto withMargin = [](const Rect& at) {
    return grown(withRoom(at), kReturnMargin, kReturnMargin);
  };
  const auto movedBy = [&](double across, double down) {
    return Rect{bounds.x + across, bounds.y + down, bounds.width, bounds.height};
  };
  if (!overlaps(withMargin(bounds), plateBounds)) return OwnPlace{};

  // The nearest place down and along its line; where the one of the frame before still serves, it
  // stays there, as a plate sways.
  const double lowest =
      figure.top ? std::max(0.0, *figure.top - kLabelRoomY - bounds.bottom()) : kGrazeReach;
  const double reach = bounds.width / 4;
  // Every place tried lies within this, that of the frame before too where it still serves; a unit
  // more about it, so that no rounding of the places' edges leaves out what one of them meets.
  const Rect searched =
      grown(withMargin(Rect::fromEdges(bounds.x - std::max(reach, std::abs(across0)), bounds.y,
                                       bounds.right() + std::max(reach, std::abs(across0)),
                                       bounds.bottom() + lowest)),
            1, 1);
  const std::vector<Rect> takenNear = meeting(taken, searched);
  const std::vector<Rect> platesNear = meeting(plateBounds, searched);
  const auto fits = [&](const Rect& at) {
    return within(at, view) && !overlaps(withRoom(at), takenNear) &&
           !overlaps(withMargin(at), platesNear);
  };
  double across = across0;
  double down = down0;
  const bool kept = (across != 0 || down != 0) && down <= lowest && fits(movedBy(across, down));
  bool found = kept;
  for (double x = -reach; x <= reach && !kept; ++x) {
    for (double y = 0; y <= lowest; ++y) {
      if ((found && std::hypot(x, y) >= std::hypot(across, down)) || !fits(movedBy(x, y))) continue;
      across = x, down = y, found = true;
    }
  }
  if (found) return OwnPlace{0, true, across, down, {}};

  // Beside a figure, its plate makes room: the name takes the nearest place down and along its
  // line where the plates that it meets slide along theirs out of its way, each still over its own
  // figure and clear of the others.
  if (const auto aside = placeBesidePlates(scene, view, taken, bareHeads, placed, plateBounds,
                                           bounds, lowest, reach, {across0, down0})) {
    OwnPlace at{0, true, aside->across, aside->down, {}};
    for (const auto& [plate, by] : aside->slides) at.plates.emplace_back(plate, by, 0);
    return at;
  }

  // No place near its head: the plate of a figure that it meets rises over it, where that leaves
  // the plate on the screen and off the overlay, and a plate beside that the name or the risen
  // plate now meets slides along its line out of their way where it still stands over its own
  // figure, clear of the others; else it gives way. Of the figures, the nearest rises, unless
  // another's rising leaves fewer plates giving way, as riding right behind one figure by
  // another, where the plate of the one behind rose and the one in front gave way.
  const Rect room = withMargin(bounds);
  struct Rising {
    std::size_t plate = 0;
    double up = 0;
    /// How far the name goes down towards its figure's head to leave the plate room.
    double drop = 0;
    /// Each plate beside that moves, how far along its line and how far down.
    std::vector<std::tuple<std::size_t, double, double>> slides;
    int givingWay = 0;
  };
  // A plate rises over the title as well as the name only where its figure stands under the name,
  // as the one that the player stands behind: beside, risen over both, it would stand far above
  // its figure's head, over the player's own title, as by Festival Crier Wynn. Nor does it where
  // the player's own figure hides its figure, as the one walked to, riding or on foot: there the
  // plate stood 60 to 80 units over where its figure's head is hidden, over the rider's title, as
  // by Merchant Tobin; the title gives way, and the plate rises over the name alone.
  const Rect name = own.boundsIn(scene);
  const bool titled =
      withTitle && ownTitle && ownTitle->visible() && !ownTitle->boundsIn(scene).isEmpty();
  // Whether the player's own figure stands right before the figure of that plate and hides it, as
  // where a walk to it ends.
  const auto hidden = [&](std::size_t at) {
    const auto figureOf = refCast<SceneUnit>(placed[at]->parent());
    if (!figureOf || !figureOf->roleMC() || figure.drawn.isEmpty()) return false;
    const Rect body = figureOf->roleMC()->boundsIn(scene);
    const Point feet = scene.globalToLocal(figureOf->localToGlobal({0, 0}));
    return !body.isEmpty() && figure.feet.y > feet.y &&
           std::abs(figure.feet.x - feet.x) <= kRightBefore && figure.drawn.contains(body.center());
  };
  // How far a plate rises to stand just over the name and title gone `drop` down.
  const auto upOver = [&](const Rect& plate, double drop) {
    return plate.bottom() - (bounds.y + drop - kLabelRoomY * 2 - kReturnMargin);
  };
  const auto riseOf = [&](std::size_t risingAt, double drop) -> std::optional<Rising> {
    const Rect& plate = plateBounds[risingAt];
    if (titled) {
      const auto figureOf = placed[risingAt]->parent();
      if (!figureOf) return std::nullopt;
      const double feet = scene.globalToLocal(figureOf->localToGlobal({0, 0})).x;
      if (feet < name.x || feet > name.right()) return std::nullopt;
      if (hidden(risingAt)) return std::nullopt;
    }
    const Rect block = movedBy(0, drop);
    if (drop > 0 && (!within(block, view) || overlaps(withRoom(block), taken))) return std::nullopt;
    const Rect blockRoom = withMargin(block);
    const double up = upOver(plate, drop);
    const Rect risen{plate.x, plate.y - up, plate.width, plate.height};
    if (!within(risen, view) || overlaps(withRoom(risen), taken)) return std::nullopt;
    Rising rising{risingAt, up, drop, {}, 0};
    // What stands, and which plate it is where it is one that keeps its place: the plates are in
    // turn, the nearest the player's figure first.
    std::vector<Rect> standing{risen, block};
    std::vector<std::optional<std::size_t>> standingPlate{std::nullopt, std::nullopt};
    std::vector<std::size_t> moving;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (i == risingAt) continue;
      const bool meets = !withRoom(risen).intersection(plateBounds[i]).isEmpty() ||
                         !blockRoom.intersection(plateBounds[i]).isEmpty();
      if (meets) {
        moving.push_back(i);
      } else {
        standing.push_back(plateBounds[i]);
        standingPlate.emplace_back(i);
      }
    }
    // Where a plate slid along its line off what stands, other than the plates further from the
    // player's figure than it where `overFurther`, comes to stand over its own figure.
    const auto slideOf = [&](std::size_t i, double feet, bool overFurther) -> std::optional<Rect> {
      const Rect& at = plateBounds[i];
      const bool left = feet < block.center().x;
      Rect slid = at;
      for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t k = 0; k < standing.size(); ++k) {
          if (overFurther && standingPlate[k] && *standingPlate[k] > i) continue;
          const Rect from = grown(withRoom(standing[k]), kReturnMargin, kReturnMargin);
          if (from.intersection(slid).isEmpty()) continue;
          slid.x = left ? from.x - slid.width - 1 : from.right() + 1;
          moved = true;
        }
      }
      if (std::abs(slid.center().x - feet) <= at.width / 2 - kLabelRoomX && within(slid, view) &&
          !overlaps(withRoom(slid), taken) && !onAFace(faces, *placed[i], slid))
        return slid;
      return std::nullopt;
    };
    for (const std::size_t i : moving) {
      const Rect& at = plateBounds[i];
      const auto parent = placed[i]->parent();
      if (!parent) continue;
      const double feet = scene.globalToLocal(parent->localToGlobal({0, 0})).x;
      if (const auto slid = slideOf(i, feet, false)) {
        rising.slides.emplace_back(i, slid->x - at.x, 0);
        standing.push_back(*slid);
        standingPlate.emplace_back(std::nullopt);
        continue;
      }
      // Where it cannot slide far enough, a plate that stands just under the name drops towards
      // its figure's head, no lower than onto it, where that clears it.
      if (const auto dropped = dropClear(scene, view, taken, standing, *placed[i], at)) {
        rising.slides.emplace_back(i, 0, *dropped);
        standing.push_back(Rect{at.x, at.y + *dropped, at.width, at.height});
        standingPlate.emplace_back(std::nullopt);
        continue;
      }
      // Else it slides over the place of a plate further from the player's figure, which gives
      // way to it: the nearer of the two is read, as Festival Crier Wynn's by Elder Maren's moved
      // clear of the buttons, with the player before Steward Pell.
      if (const auto slid = slideOf(i, feet, true)) {
        rising.slides.emplace_back(i, slid->x - at.x, 0);
        for (std::size_t k = 0; k < standing.size(); ++k) {
          if (!standingPlate[k] || withRoom(standing[k]).intersection(*slid).isEmpty()) continue;
          standing.erase(standing.begin() + static_cast<std::ptrdiff_t>(k));
          standingPlate.erase(standingPlate.begin() + static_cast<std::ptrdiff_t>(k));
          --k;
          ++rising.givingWay;
        }
        standing.push_back(*slid);
        standingPlate.emplace_back(std::nullopt);
        continue;
      }
      ++rising.givingWay;
    }
    return rising;
  };
  // Whether the plate, risen just over the name where it stands, would stand on its own figure's
  // quest mark, which bobs just over it.
  const auto underItsMark = [&](std::size_t at) {
    const auto figure = refCast<NPCSceneUnit>(placed[at]->parent());
    if (!figure || !figure->questMark()) return false;
    const Rect mark = figure->questMark()->boundsIn(scene);
    const Rect& plate = plateBounds[at];
    const Rect risen{plate.x, plate.y - upOver(plate, 0), plate.width, plate.height};
    return !mark.isEmpty() &&
           !withRoom(risen).intersection(grown(mark, kMarkRoomX, kMarkRoomY)).isEmpty();
  };
  std::vector<std::pair<double, std::size_t>> meeting;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const auto parent = placed[i]->parent();
    if (!parent || room.intersection(plateBounds[i]).isEmpty()) continue;
    const Point feet = scene.globalToLocal(parent->localToGlobal({0, 0}));
    meeting.emplace_back(std::hypot(feet.x - figure.feet.x, feet.y - figure.feet.y), i);
  }
  std::ranges::stable_sort(meeting, {}, &std::pair<double, std::size_t>::first);
  std::optional<Rising> best;
  for (const auto& [by, i] : meeting) {
    auto rising = riseOf(i, 0);
    if (rising && hidden(i)) {
      // Where the player's own figure hides that plate's figure, the name goes down towards its
      // figure's head, no lower than onto it, as far as leaves no more plates giving way, so that
      // the plate rises as little as it must and stays near its own figure's head: a rider's name
      // stands some 10 to 20 units over the head, a flier's 60 to 80, and a plate risen over it
      // stood that much higher. It goes as far as at the frame before while that serves, so that
      // it keeps still as the figure bobs.
      const auto deeper = [&](double down) {
        auto at = riseOf(i, down);
        if (!at || at->givingWay > rising->givingWay) return false;
        rising = std::move(at);
        return true;
      };
      bool found = across0 == 0 && down0 > 0 && down0 <= lowest && deeper(down0);
      for (double down = std::floor(lowest); !found && down > 0; --down) found = deeper(down);
    }
    // Where that plate would stand on its figure's mark, as the elder's before a rider on any
    // mount but a few, whose name stands a little higher, the name goes down towards its figure's
    // head as far as leaves the plate room under the mark: as far as at the frame before while
    // that serves, so that the name keeps still as the mark bobs.
    if (!rising && figure.top && underItsMark(i)) {
      // Onto the rider's own head, not the wings that a flier beats up over it.
      const double deepest = titled ? lowest
                                    : std::max(lowest, figure.head.value_or(*figure.top) -
                                                           kLabelRoomY - bounds.bottom()) +
                                          kOntoTheHead;
      if (across0 == 0 && down0 > 0 && down0 <= deepest) rising = riseOf(i, down0);
      for (double down = 1; !rising && down <= deepest; ++down) rising = riseOf(i, down);
    }
    if (rising && (!best || rising->givingWay < best->givingWay)) best = std::move(rising);
  }
  if (!best) return std::nullopt;
  OwnPlace at{best->givingWay, best->drop > 0, 0, best->drop, {{placed[best->plate], 0, best->up}}};
  for (const auto& [i, across, down] : best->slides)
    at.plates.emplace_back(placed[i], across, -down);
  return at;
}

void moveToPlace(const Sprite& scene, const OwnPlace& at, DisplayObject& own,
                 DisplayObject* ownTitle, LabelReturns& state) {
  if (at.moved) {
    state.grazeAcross = at.across;
    state.grazeDown = at.down;
    move(scene, own, at.across, -at.down, state.name);
    if (ownTitle) move(scene, *ownTitle, at.across, -at.down, state.title);
  }
  for (const auto& [plate, across, up] : at.plates) {
    move(scene, *plate, across, up, state.plates[plate]);
  }
}

bool moveOwnNameAside(const Sprite& scene, const Rect& view, const std::vector<Rect>& taken,
                      DisplayObject& own, DisplayObject* ownTitle, bool withTitle, double deepest,
                      double along, LabelReturns& state, std::optional<double> feet) {
  const Rect bounds = ownBlock(scene, own, withTitle ? ownTitle : nullptr);
  if (bounds.isEmpty()) return false;
  const Rect name = own.boundsIn(scene);
  const auto clearAt = [&](double across, double down) {
    if (feet && across != 0 &&
        std::abs(name.center().x + across - *feet) > name.width / 2 - kLabelRoomX)
      return false;
    const Rect at{bounds.x + across, bounds.y + down, bounds.width, bounds.height};
    // With the room that a label left out needs to come back, as one that came over the edge.
    return within(grown(at, kReturnMargin, kReturnMargin), view) &&
           !overlaps(grown(withRoom(at), kReturnMargin, kReturnMargin), taken);
  };
  if (clearAt(0, 0)) return true;
  for (double down = 0; down <= deepest; down += kAsideStep) {
    for (double by = down > 0 ? 0 : kAsideStep; by <= along * bounds.width; by += kAsideStep) {
      for (const double across : {by, -by}) {
        if (!clearAt(across, down)) continue;
        move(scene, own, across, -down, state.name);
        if (ownTitle) move(scene, *ownTitle, across, -down, state.title);
        return true;
      }
    }
  }
  return false;
}

bool offFaces(const Sprite& scene, const Rect& view, const std::vector<Rect>& taken,
              const std::vector<Rect>& faces, const std::vector<DisplayObject*>& plates,
              const OwnFigure& figure, DisplayObject& own, DisplayObject* ownTitle, bool withTitle,
              LabelReturns& state) {
  const Point kept{std::exchange(state.offFacesAcross, 0), std::exchange(state.offFacesDown, 0)};
  const Rect bounds = ownBlock(scene, own, withTitle ? ownTitle : nullptr);
  if (bounds.isEmpty() || !figure.top) return true;
  // A face that the rider or the mount stands over is hidden already.
  std::vector<Rect> shown;
  for (const Rect& face : faces) {
    if (!figure.rider.contains(face.center()) && !figure.mount.contains(face.center()))
      shown.push_back(face);
  }
  const bool hadPlace = kept.x != 0 || kept.y != 0;
  const auto swayed = [&](double by) {
    std::vector<Rect> at;
    for (const Rect& face : shown) at.push_back(grown(face, by, by));
    return at;
  };
  // The title read over the name lies on a face as the name does: on foot before Gem Cutter Ilsa,
  // the name stood on her robe and the title across her chin. A title that gave way to a face at
  // the frame before comes back only once clear of it as it sways, so that it does not blink.
  // The name and the title each, not the box round both, which takes in the room beside the
  // shorter of the two.
  const Rect name = own.boundsIn(scene);
  const Rect title =
      withTitle && ownTitle && ownTitle->visible() ? ownTitle->boundsIn(scene) : Rect{};
  const auto onFaces = [&](double across, double down, const std::vector<Rect>& off) {
    for (const Rect& part : {name, title}) {
      if (!part.isEmpty() &&
          overlaps(Rect{part.x + across, part.y + down, part.width, part.height}, off))
        return true;
    }
    return false;
  };
  const bool near = hadPlace || state.nameOffFaces || (withTitle && state.titleOffFaces);
  if (!onFaces(0, 0, near ? swayed(kFaceSway) : shown)) return true;
  // The plates shown, and those that have their place, clear of the overlay and of one another,
  // shown the frame before or not, as the plates make room for the name: one left out for a few
  // frames, as Elder Maren's as the Gold Shop button came by her, found the name in its place as it
  // came back, and stayed out while the name kept it.
  std::vector<Rect> plateBounds;
  std::vector<Rect> placed;
  for (const DisplayObject* plate : plates) {
    const Rect at = plate->boundsIn(scene);
    if (at.isEmpty()) continue;
    const bool hasItsPlace =
        within(at, view) && !overlaps(withRoom(at), taken) && !overlaps(withRoom(at), placed);
    if (hasItsPlace) placed.push_back(at);
    if (hasItsPlace || plate->alpha() > 0)
      plateBounds.push_back(grown(withRoom(at), kReturnMargin, kReturnMargin));
  }
  // Onto the tips of its figure's top at most, as under the elder's mark.
  const double lowest = std::max(0.0, *figure.top - kLabelRoomY - bounds.bottom()) + kOntoTheHead;
  // Along its line a quarter of its length, or as far as it still spans its figure's feet a
  // label's room in from its end: on the stag before Mine Foreman Gorrik, whose helmet and beard
  // reach from over the name to under the rider's hair, the name stands over the stag's antlers.
  const double quarter = bounds.width / 4;
  const double offFeet = figure.feet.x - bounds.center().x;
  const double spans = std::max(0.0, bounds.width / 2 - kLabelRoomX);
  const auto alongOk = [&](double across) {
    return std::abs(across) <= quarter || std::abs(across - offFeet) <= spans;
  };
  const double reach = std::max(quarter, std::abs(offFeet) + spans);
  const auto fitsOff = [&](double across, double down, const std::vector<Rect>& off) {
    const Rect at{bounds.x + across, bounds.y + down, bounds.width, bounds.height};
    return within(grown(at, kReturnMargin, kReturnMargin), view) &&
           !overlaps(withRoom(at), taken) && !overlaps(at, plateBounds) &&
           !onFaces(across, down, off);
  };
  // A new place keeps clear of the faces as they sway, so that one that opens only as a head
  // sways is not taken, to be left again a few frames on.
  const std::vector<Rect> facesSwaying = swayed(kFaceSway);
  const auto fits = [&](double across, double down) {
    return alongOk(across) && fitsOff(across, down, facesSwaying);
  };
  // The place kept from the frame before stands while the faces and the figure's top sway.
  std::optional<Point> best;
  if (hadPlace && kept.y <= lowest + kFaceSway && alongOk(kept.x) &&
      fitsOff(kept.x, kept.y, swayed(-kFaceSway)))
    best = kept;
  const bool keeps = best.has_value();
  for (double down = 0; !keeps && down <= lowest; down += kOffFacesStep) {
    for (double by = 0; by <= reach; by += kOffFacesStep) {
      if (best && std::hypot(by, down) >= std::hypot(best->x, best->y)) break;
      for (const double across : {by, -by}) {
        if (fits(across, down)) {
          best = Point{across, down};
          break;
        }
      }
    }
  }
  // Where none clears them as they sway, as at the town's entry, where a long name between Elder
  // Maren's head and Festival Crier Wynn's hat finds a gap a few units short of its length, the
  // nearest that only grazes their edges by no more than they sway serves the name alone: such a
  // name is read, and the place is kept while it serves, as above.
  // A name that gave way at the frame before comes back only wholly clear of them, as it does.
  const std::vector<Rect> edges = state.nameOffFaces ? shown : swayed(-kFaceSway);
  for (double down = 0; !withTitle && !keeps && !best && down <= lowest; down += kOffFacesStep) {
    for (double by = 0; by <= reach && !best; by += kOffFacesStep) {
      for (const double across : {by, -by}) {
        if (alongOk(across) && fitsOff(across, down, edges)) {
          best = Point{across, down};
          break;
        }
      }
    }
  }
  if (!best) return false;
  state.offFacesAcross = best->x, state.offFacesDown = best->y;
  move(scene, own, best->x, -best->y, state.name);
  if (withTitle && ownTitle) move(scene, *ownTitle, best->x, -best->y, state.title);
  return true;
}

bool acrossAFace(const Sprite& scene, const std::vector<Rect>& faces, const OwnFigure& figure,
                 const DisplayObject& own, bool gaveWay) {
  const Rect name = own.boundsIn(scene);
  const double by = gaveWay ? 0 : kFaceSway;
  const double hides = gaveWay ? -3 * kFaceSway : -kFaceSway;
  return !name.isEmpty() && std::ranges::any_of(faces, [&](const Rect& face) {
    for (const Rect& part : {figure.rider, figure.mount}) {
      if (!part.isEmpty() && grown(part, hides, hides).contains(face.center())) return false;
    }
    return !grown(face, -by, -by).intersection(name).isEmpty();
  });
}

}  // namespace pelor::ui::hall::labels
