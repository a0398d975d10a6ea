#include "ui/hall/TownLabels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/res/fle/MovieClip.h"
#include "engine/base/Sort.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/chat/SceneChatLayer.h"

namespace pelor::ui::hall {
namespace {

constexpr double kLabelRoomX = 6;
constexpr double kLabelRoomY = 2;
/// What a name left out needs more than one shown before it comes back, a few units more room and
/// a few frames clear: without them, a name that moves along a title, another name or the screen's
/// edge, or passes a gap between two, would come and go from frame to frame.
constexpr double kReturnMargin = 4;
constexpr int kReturnFrames = 6;
/// The steps in which the player's own name moves along its line to come clear of what stands over
/// the town; it moves no further than its own length, so that it still stands by its figure.
constexpr double kAsideStep = 4;
/// How far the player's own name moves down to come clear of a plate where the top of its figure is
/// not known.
constexpr double kGrazeReach = 8;
/// How far a plate beside that finds no room along its line drops towards its figure's head to
/// come clear of the player's own name over it.
constexpr double kDropReach = 12;
/// The room that the player's own name and title keep about a quest mark, more than a label's
/// own beside it, so that the mark does not read as a letter of the name.
constexpr double kMarkRoomX = 8, kMarkRoomY = 2;

/// The bounds of each part of `object` that is drawn and shown; a part drawn clear, such as a tap
/// area, is left out, so that a name beside what is seen keeps its place. So are the chat lines,
/// which run over the town at its foot as the names do, so that the player who walks along the
/// foot of the town keeps the name.
void collectDrawn(const Sprite& scene, const DisplayObject& object, std::vector<Rect>& drawn) {
  if (!object.visible() || object.alpha() <= 0 || dynamic_cast<const SceneChatLayer*>(&object))
    return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && sprite->numChildren()) {
    for (const auto& child : sprite->children()) collectDrawn(scene, *child, drawn);
    return;
  }
  if (const Rect bounds = object.boundsIn(scene); !bounds.isEmpty()) drawn.push_back(bounds);
}

bool overlaps(const Rect& rect, const std::vector<Rect>& others) {
  return std::ranges::any_of(
      others, [&](const Rect& other) { return !rect.intersection(other).isEmpty(); });
}

Rect grown(const Rect& rect, double across, double down) {
  return Rect::fromEdges(rect.x - across, rect.y - down, rect.right() + across,
                         rect.bottom() + down);
}

/// The room a label keeps about it, so that two that stand side by side do not read as one.
Rect withRoom(const Rect& rect) {
  return grown(rect, kLabelRoomX, kLabelRoomY);
}

/// Of `others`, those that meet `reach`: the only ones that a rect within it can overlap, kept so
/// that a search over many places near a label tries each against a few rather than against all
/// that the overlay draws.
std::vector<Rect> meeting(const std::vector<Rect>& others, const Rect& reach) {
  std::vector<Rect> near;
  for (const Rect& other : others) {
    if (!reach.intersection(other).isEmpty()) near.push_back(other);
  }
  return near;
}

bool within(const Rect& rect, const Rect& view) {
  return rect.x >= view.x && rect.y >= view.y && rect.right() <= view.right() &&
         rect.bottom() <= view.bottom();
}

/// The figures' plates that are shown.
std::vector<DisplayObject*> platesOf(const Sprite& figures) {
  std::vector<DisplayObject*> plates;
  for (const auto& figure : figures.children()) {
    const auto npc = refCast<NPCSceneUnit>(figure);
    if (npc && npc->visible() && npc->textName() && npc->textName()->visible())
      plates.push_back(npc->textName().get());
  }
  return plates;
}

/// Puts back a label that was moved at the frame before, unless its figure has placed it anew
/// since.
void putBack(DisplayObject& label, LiftedLabel& lifted) {
  if (lifted.label == &label && label.x() == lifted.x && label.y() == lifted.y) {
    label.setX(label.x() - lifted.across);
    label.setY(label.y() + lifted.by);
  }
  lifted = {};
}

/// Moves a label `across` units of the scene to the right and `up` units up, adding to how far it
/// was moved already at this frame.
void move(const Sprite& scene, DisplayObject& label, double across, double up,
          LiftedLabel& lifted) {
  const Rect bounds = label.boundsIn(scene);
  const auto parent = label.parent();
  if (bounds.isEmpty() || !parent) return;
  const Rect local = label.boundsIn(*parent);
  const double byX = local.width > 0 ? across * local.width / bounds.width : across;
  const double byY = local.height > 0 ? up * local.height / bounds.height : up;
  label.setX(label.x() + byX);
  label.setY(label.y() - byY);
  const bool again = lifted.label == &label;
  lifted = {&label, label.x(), label.y(), (again ? lifted.across : 0) + byX,
            (again ? lifted.by : 0) + byY};
}

/// Where the player's own figure stands, in the scene's space.
struct OwnFigure {
  /// The point of the figure's feet.
  Point feet;
  /// The top of what the figure draws, the rider's head on a mount, or none where unknown.
  std::optional<double> top;
};

OwnFigure ownFigureOf(const Sprite& scene, const HallSceneUnit* avatar) {
  if (!avatar) return {};
  OwnFigure figure{scene.globalToLocal(avatar->localToGlobal({0, 0})), std::nullopt};
  for (const auto* clip : {avatar->roleMC().get(), avatar->mountRoleMC().get()}) {
    if (!clip || !clip->visible()) continue;
    const Rect drawn = clip->boundsIn(scene);
    if (!drawn.isEmpty()) figure.top = std::min(figure.top.value_or(drawn.y), drawn.y);
  }
  return figure;
}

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
/// overlay and clear of the other plates. The place of the frame before, `kept`, serves first, so
/// that the name and the plates keep still as the plates sway; none where there is no such place.
std::optional<BesidePlates> placeBesidePlates(const Sprite& scene, const Rect& view,
                                              const std::vector<Rect>& taken,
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
  // Every place tried lies within this, that of the frame before too where it still serves.
  const double along = std::max(reach, std::abs(kept.x));
  const std::vector<Rect> takenNear =
      meeting(taken, withRoom(Rect::fromEdges(bounds.x - along, bounds.y, bounds.right() + along,
                                              bounds.bottom() + lowest)));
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
          !within(slid, view) || overlaps(withRoom(slid), taken))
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

/// Where `placeOwnName` puts the player's own name: how far it moves along its line and down, how
/// far each plate that makes room for it moves across and up, and how many plates that it meets are
/// left to give way.
struct OwnPlace {
  int givingWay = 0;
  bool moved = false;
  double across = 0;
  double down = 0;
  std::vector<std::tuple<DisplayObject*, double, double>> plates;
};

/// Keeps the player's own name, and the title over it, close over the figure's head and clear of
/// the plates, so that the name is read as the player's and the plate of the figure that the
/// player stands at is read whole, on foot and riding alike. The name never climbs: where a plate
/// lies over it, it moves to the nearest place down, no further than onto the top of its figure's
/// head, or a little along its line, where it is clear of every plate; as before the figure that
/// the player has walked to, it then stands under that figure's plate. Beside a figure, where the
/// name meets its plate from the side, that plate slides along its line out of the way, still over
/// its figure. Where there is no such place, as behind a figure or riding under one, the plate of
/// the nearest figure that it meets rises just over it, still over its own figure, and the other
/// plates that the two meet slide along their lines out of the way, or give way. A name that would
/// stand over another figure's plate reads as that figure's. With `withTitle`, the name and the
/// title over it are placed as one. `before` is where the name stood moved down and along its line
/// at the frame before. Gives the place, none where there is none; nothing is moved yet.
std::optional<OwnPlace> placeOwnName(const Sprite& scene, const Rect& view,
                                     const std::vector<Rect>& taken,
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
  // Every place tried lies within this, that of the frame before too where it still serves.
  const Rect searched = withMargin(Rect::fromEdges(
      bounds.x - std::max(reach, std::abs(across0)), bounds.y,
      bounds.right() + std::max(reach, std::abs(across0)), bounds.bottom() + lowest));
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
  if (const auto aside = placeBesidePlates(scene, view, taken, placed, plateBounds, bounds, lowest,
                                           reach, {across0, down0})) {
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
    /// Each plate beside that moves, how far along its line and how far down.
    std::vector<std::tuple<std::size_t, double, double>> slides;
    int givingWay = 0;
  };
  const auto riseOf = [&](std::size_t risingAt) -> std::optional<Rising> {
    const Rect& plate = plateBounds[risingAt];
    const double up = plate.bottom() - (bounds.y - kLabelRoomY * 2 - kReturnMargin);
    const Rect risen{plate.x, plate.y - up, plate.width, plate.height};
    if (!within(risen, view) || overlaps(withRoom(risen), taken)) return std::nullopt;
    Rising rising{risingAt, up, {}, 0};
    std::vector<Rect> standing{risen, bounds};
    std::vector<std::size_t> moving;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (i == risingAt) continue;
      const bool meets = !withRoom(risen).intersection(plateBounds[i]).isEmpty() ||
                         !room.intersection(plateBounds[i]).isEmpty();
      if (meets) {
        moving.push_back(i);
      } else {
        standing.push_back(plateBounds[i]);
      }
    }
    for (const std::size_t i : moving) {
      const Rect& at = plateBounds[i];
      const auto parent = placed[i]->parent();
      if (!parent) continue;
      const double feet = scene.globalToLocal(parent->localToGlobal({0, 0})).x;
      const bool left = feet < bounds.center().x;
      Rect slid = at;
      for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : standing) {
          const Rect from = grown(withRoom(other), kReturnMargin, kReturnMargin);
          if (from.intersection(slid).isEmpty()) continue;
          slid.x = left ? from.x - slid.width - 1 : from.right() + 1;
          moved = true;
        }
      }
      if (std::abs(slid.center().x - feet) <= at.width / 2 - kLabelRoomX && within(slid, view) &&
          !overlaps(withRoom(slid), taken)) {
        rising.slides.emplace_back(i, slid.x - at.x, 0);
        standing.push_back(slid);
        continue;
      }
      // Where it cannot slide far enough, a plate that stands just under the name drops towards
      // its figure's head, no lower than onto it, where that clears it.
      if (const auto dropped = dropClear(scene, view, taken, standing, *placed[i], at)) {
        rising.slides.emplace_back(i, 0, *dropped);
        standing.push_back(Rect{at.x, at.y + *dropped, at.width, at.height});
        continue;
      }
      ++rising.givingWay;
    }
    return rising;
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
    auto rising = riseOf(i);
    if (rising && (!best || rising->givingWay < best->givingWay)) best = std::move(rising);
  }
  if (!best) return std::nullopt;
  OwnPlace at{best->givingWay, false, 0, 0, {{placed[best->plate], 0, best->up}}};
  for (const auto& [i, across, down] : best->slides)
    at.plates.emplace_back(placed[i], across, -down);
  return at;
}

/// Moves the player's own name, the title over it and the plates that make room for them to
/// their place.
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

/// Moves the player's own name, and the title over it, along its line to the nearest place where
/// it lies wholly on the screen and clear of what stands over the town, so that the player reads it
/// where the figure stands by the buttons, as at the gate from the harbour; where there is no such
/// place near it, it moves down over its figure, `deepest` at most, as under two columns of buttons
/// by the screen's edge, and else stays, and is left out. With `withTitle`, the title keeps clear
/// with it. Says whether it stands clear.
bool moveOwnNameAside(const Sprite& scene, const Rect& view, const std::vector<Rect>& taken,
                      DisplayObject& own, DisplayObject* ownTitle, bool withTitle, double deepest,
                      LabelReturns& state) {
  const Rect bounds = ownBlock(scene, own, withTitle ? ownTitle : nullptr);
  if (bounds.isEmpty()) return false;
  const auto clearAt = [&](double across, double down) {
    const Rect at{bounds.x + across, bounds.y + down, bounds.width, bounds.height};
    // With the room that a label left out needs to come back, as one that came over the edge.
    return within(grown(at, kReturnMargin, kReturnMargin), view) &&
           !overlaps(grown(withRoom(at), kReturnMargin, kReturnMargin), taken);
  };
  if (clearAt(0, 0)) return true;
  for (double down = 0; down <= deepest; down += kAsideStep) {
    for (double by = down > 0 ? 0 : kAsideStep; by <= bounds.width; by += kAsideStep) {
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

/// Slides a plate that runs off the side of the screen along its line onto it, with the room that
/// a label left out needs to come back, when it then still stands over its figure: the figure
/// stands at the edge of the screen, and a tap beside it walks there. The plate of a figure that
/// stands off the screen stays where it is, as slid on it would read as the name of the one beside.
void slideOnScreen(const Sprite& scene, const Rect& view, DisplayObject& plate,
                   LiftedLabel& lifted) {
  putBack(plate, lifted);
  const auto figure = plate.parent();
  const Rect bounds = grown(plate.boundsIn(scene), kReturnMargin, 0);
  if (!figure || bounds.isEmpty() || bounds.width > view.width) return;
  double across = 0;
  if (bounds.x < view.x) across = view.x - bounds.x;
  if (bounds.right() > view.right()) across = view.right() - bounds.right();
  // Within a unit: the figure that stands right at the edge keeps its plate whatever the rounding.
  const double at = scene.globalToLocal(figure->localToGlobal({0, 0})).x;
  if (across != 0 && at > bounds.x + across - 1 && at < bounds.right() + across + 1)
    move(scene, plate, across, 0, lifted);
}

}  // namespace

void keepLabelsClear(const Sprite& scene, const Rect& view, const Sprite& overlay,
                     const Sprite& names, const Sprite& figures, DisplayObject* own,
                     const DisplayObject* above, LabelReturns& returns) {
  std::unordered_map<const DisplayObject*, int> waiting;
  std::vector<Rect> taken;
  collectDrawn(scene, overlay, taken);
  if (above) collectDrawn(scene, *above, taken);
  // The player's own labels keep off the quest marks, which the others cross, as the figures.
  std::vector<Rect> marks = questMarksIn(figures, scene);
  for (Rect& mark : marks) mark = grown(mark, kMarkRoomX, kMarkRoomY);
  const auto place = [&](DisplayObject& label, bool offMarks = false) {
    const Rect bounds = label.boundsIn(scene);
    if (bounds.isEmpty()) return;
    const Rect room = withRoom(bounds);
    const bool shown = label.alpha() > 0;
    const double margin = shown ? 0 : kReturnMargin;
    bool clear = within(grown(bounds, margin, margin), view) &&
                 !overlaps(grown(room, margin, margin), taken) &&
                 !(offMarks && overlaps(grown(room, margin, margin), marks));
    if (clear && !shown) {
      const auto found = returns.clearFor.find(&label);
      const int frames = (found == returns.clearFor.end() ? 0 : found->second) + 1;
      clear = frames >= kReturnFrames;
      if (!clear) waiting[&label] = frames;
    }
    label.setAlpha(clear ? 1 : 0);
    if (clear) taken.push_back(bounds);
  };

  // One shown keeps its place before one that is not, so that two walkers that pass each other do
  // not take turns; among them the nearest stand lowest, and a tie keeps the order of the layer.
  const auto placeInTurn = [&](std::vector<DisplayObject*>& labels) {
    stableSort(labels, [&](const DisplayObject* a, const DisplayObject* b) {
      const bool aShown = a->alpha() > 0;
      const bool bShown = b->alpha() > 0;
      if (aShown != bShown) return aShown;
      return a->boundsIn(scene).y > b->boundsIn(scene).y;
    });
    for (DisplayObject* label : labels) place(*label);
  };

  std::vector<DisplayObject*> others;
  for (const auto& name : names.children()) {
    if (name.get() != own && name->visible()) others.push_back(name.get());
  }
  DisplayObject* ownTitle = nullptr;
  const HallSceneUnit* ownFigure = nullptr;
  std::vector<DisplayObject*> titles;
  for (const auto& figure : figures.children()) {
    const auto avatar = refCast<HallSceneUnit>(figure);
    if (!avatar || !avatar->visible()) continue;
    const bool isOwn = own && avatar->unitTitle().get() == own;
    if (isOwn) ownFigure = avatar.get();
    if (!avatar->designationImg()) continue;
    if (isOwn) {
      ownTitle = avatar->designationImg().get();
    } else {
      titles.push_back(avatar->designationImg().get());
    }
  }
  auto plates = platesOf(figures);
  std::unordered_map<const DisplayObject*, LiftedLabel> slid;
  for (DisplayObject* plate : plates) {
    LiftedLabel& lifted = slid[plate] = returns.plates[plate];
    slideOnScreen(scene, view, *plate, lifted);
  }
  returns.plates = std::move(slid);
  bool titlePlaced = false;
  // Of two plates that meet, the one nearer the player's figure is shown: the plate of the figure
  // that the player has walked to, not its neighbour's.
  if (own && own->visible()) {
    const double at = own->boundsIn(scene).center().x;
    stableSort(plates, [&](const DisplayObject* a, const DisplayObject* b) {
      return std::abs(a->boundsIn(scene).center().x - at) <
             std::abs(b->boundsIn(scene).center().x - at);
    });
    // The title has its place with the name where the plates make room for both, as for the name
    // alone. Where they cannot, as where the plate that would rise over it would run under the
    // overlay, or where a plate beside that makes room for the name alone would give way to the
    // title, the name has its place alone and the title gives way: a townsperson's plate is how
    // the player finds the figure, while the title is the player's own and read elsewhere.
    const OwnFigure stands = ownFigureOf(scene, ownFigure);
    putBack(*own, returns.name);
    if (ownTitle) putBack(*ownTitle, returns.title);
    const Point kept{std::exchange(returns.grazeAcross, 0), std::exchange(returns.grazeDown, 0)};
    // Neither the name and title nor a plate that makes room for them may stand over a mark.
    std::vector<Rect> takenOrMarked = taken;
    takenOrMarked.insert(takenOrMarked.end(), marks.begin(), marks.end());
    const auto placing = [&](bool title) {
      return placeOwnName(scene, view, takenOrMarked, plates, stands, *own, ownTitle, title, kept);
    };
    auto spot = ownTitle ? placing(true) : std::nullopt;
    titlePlaced = spot.has_value();
    if (spot && spot->givingWay > 0) {
      auto alone = placing(false);
      if (alone && alone->givingWay < spot->givingWay) spot = std::move(alone), titlePlaced = false;
    }
    if (!spot) spot = placing(false);
    if (spot) moveToPlace(scene, *spot, *own, ownTitle, returns);
    // Where the two find no place together, as right under the column of buttons, the name has
    // its place alone and the title gives way, as it does to a plate; the name alone may go down
    // over its figure, its foot no lower than the figure's.
    const double deepest = std::max(0.0, stands.feet.y - own->boundsIn(scene).bottom());
    const auto aside = [&](bool withTitle) {
      return moveOwnNameAside(scene, view, takenOrMarked, *own, ownTitle, withTitle,
                              withTitle ? 0 : deepest, returns);
    };
    if (!aside(titlePlaced) && titlePlaced && aside(false)) titlePlaced = false;
    place(*own, true);
    // The title over the name has its place with it, the plates having made room for both.
    if (titlePlaced) place(*ownTitle, true);
  }
  for (DisplayObject* plate : plates) place(*plate);
  // Else the title gives way to the plates, as the other titles do.
  if (ownTitle && !titlePlaced) place(*ownTitle, true);
  placeInTurn(titles);
  placeInTurn(others);
  returns.clearFor = std::move(waiting);
}

}  // namespace pelor::ui::hall
