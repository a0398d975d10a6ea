#include "ui/hall/TownLabels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assets/res/fle/MovieClip.h"
#include "engine/base/Sort.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "ui/hall/LabelRoom.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/OwnNamePlace.h"
#include "ui/hall/PlateUnderOwnFigure.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/chat/SceneChatLayer.h"

namespace pelor::ui::hall {
namespace {

using labels::grown;
using labels::kMarkRoomX;
using labels::kMarkRoomY;
using labels::kReturnMargin;
using labels::move;
using labels::overlaps;
using labels::putBack;
using labels::within;
using labels::withRoom;

/// What a name left out needs more than one shown before it comes back, a few frames clear as well
/// as the few units more room of `kReturnMargin`: without them, a name that moves along a title,
/// another name or the screen's edge, or passes a gap between two, would come and go from frame to
/// frame.
constexpr int kReturnFrames = 6;

/// How deep under the top of a townsperson's figure its head reaches, hat or hood and face.
constexpr double kHeadDepth = 60;
/// How high over it a plate still reads as that townsperson's.
constexpr double kOverHead = 70;

/// The bounds of each part of `object` that is drawn and shown; a part drawn clear, such as a tap
/// area, is left out, so that a name beside what is seen keeps its place. So are the chat lines,
/// which run over the town at its foot as the names do, so that the player who walks along the
/// foot of the town keeps the name.
void collectDrawn(const Sprite& scene, const DisplayObject& object, std::vector<Rect>& drawn) {
  if (!object.visible() || object.alpha() <= 0) return;
  // The chat layer is a sprite: what is drawn alone, pictures and texts, is not asked.
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    if (dynamic_cast<const SceneChatLayer*>(sprite)) return;
    if (sprite->numChildren()) {
      for (const auto& child : sprite->children()) collectDrawn(scene, *child, drawn);
      return;
    }
  }
  if (const Rect bounds = object.boundsIn(scene); !bounds.isEmpty()) drawn.push_back(bounds);
}

/// What a townsperson's figure draws, its quest mark left out: the mark that bobs over the
/// wayfarer's hat is a part of her figure's picture, far over her head.
Rect drawnTopOf(const Sprite& scene, const NPCSceneUnit& npc) {
  const Rect mark = npc.questMark() ? npc.questMark()->boundsIn(scene) : Rect{};
  std::vector<Rect> parts;
  collectDrawn(scene, *npc.roleMC(), parts);
  Rect drawn;
  for (const Rect& part : parts) {
    if (!mark.isEmpty() && mark.contains(part.center())) continue;
    drawn = drawn.isEmpty() ? part : drawn.united(part);
  }
  return drawn;
}

/// The townsfolk among the figures, in the order of their layer.
using Townsfolk = std::vector<const NPCSceneUnit*>;

/// What the figures of the townsfolk who bear no plate draw, as the Mystic Trader while his shop is
/// shut.
std::vector<Rect> barePlacesOf(const Sprite& scene, const Townsfolk& townsfolk) {
  std::vector<Rect> drawn;
  for (const NPCSceneUnit* npc : townsfolk) {
    if (!npc->visible() || !npc->roleMC() || npc->roleMC()->alpha() <= 0 ||
        (npc->textName() && npc->textName()->visible()))
      continue;
    if (const Rect top = drawnTopOf(scene, *npc); !top.isEmpty()) drawn.push_back(top);
  }
  return drawn;
}

/// The heads of those figures, from the top of what each draws, hood or hat, `kHeadDepth` down, and
/// `over` higher: a plate over one reads as that one's.
std::vector<Rect> bareHeadsOf(const std::vector<Rect>& drawn, double over) {
  std::vector<Rect> heads;
  for (const Rect& top : drawn)
    heads.push_back(Rect{top.x, top.y - over, top.width, over + std::min(top.height, kHeadDepth)});
  return heads;
}

/// The face of a townsperson, plate or none, a gate's not: of the parts that its figure draws, its
/// quest mark left out, the one that stands highest, its head, hat or hood to the chin. The top of
/// the whole figure is not its head: the gem cutter's stands far over it.
std::optional<Rect> faceOf(const Sprite& scene, const NPCSceneUnit& npc) {
  if (!npc.visible() || !npc.roleMC() || npc.roleMC()->alpha() <= 0 || npc.sign())
    return std::nullopt;
  const Rect mark = npc.questMark() ? npc.questMark()->boundsIn(scene) : Rect{};
  std::vector<Rect> parts;
  collectDrawn(scene, *npc.roleMC(), parts);
  std::optional<Rect> head;
  for (const Rect& part : parts) {
    if (!mark.isEmpty() && mark.contains(part.center())) continue;
    if (!head || part.center().y < head->center().y) head = part;
  }
  return head;
}

/// The faces of the townsfolk.
std::vector<Rect> facesOf(const Sprite& scene, const Townsfolk& townsfolk) {
  std::vector<Rect> faces;
  for (const NPCSceneUnit* npc : townsfolk) {
    if (const auto face = faceOf(scene, *npc)) faces.push_back(*face);
  }
  return faces;
}

/// Where another player's name must not lie, each with the name of the figure it belongs to (none
/// for the townsfolk's): the faces of the townsfolk, the lower half of the head, under a hat's
/// brim, to the chin, as the walkers' stops keep their names off them; the head of every other
/// walker, the upper third of its figure, the rider's on a mount, over which a name read as that
/// one's, "Lv15 S2.Lark" over a knight's face; and the player's own head and body.
std::vector<std::pair<const DisplayObject*, Rect>> facesForNamesOf(
    const Sprite& scene, const Townsfolk& townsfolk,
    const std::vector<const HallSceneUnit*>& avatars, const HallSceneUnit* ownFigure) {
  std::vector<std::pair<const DisplayObject*, Rect>> faces;
  for (const NPCSceneUnit* npc : townsfolk) {
    if (const auto head = faceOf(scene, *npc)) {
      faces.emplace_back(nullptr, Rect::fromEdges(head->x + head->width / 4, head->center().y,
                                                  head->right() - head->width / 4, head->bottom()));
    }
  }
  for (const HallSceneUnit* avatar : avatars) {
    const auto& figure = avatar->roleMC();
    if (!figure || !figure->visible()) continue;
    const Rect drawn = figure->boundsIn(scene);
    if (drawn.isEmpty()) continue;
    const double depth = avatar == ownFigure ? drawn.height / 2 : drawn.height / 3;
    faces.emplace_back(avatar->unitTitle().get(),
                       Rect::fromEdges(drawn.x + drawn.width / 4, drawn.y,
                                       drawn.right() - drawn.width / 4, drawn.y + depth));
  }
  return faces;
}

/// The faces of the townsfolk, each with its figure.
labels::FacesByFigure facesByFigureOf(const Sprite& scene, const Townsfolk& townsfolk) {
  labels::FacesByFigure faces;
  for (const NPCSceneUnit* npc : townsfolk) {
    if (const auto face = faceOf(scene, *npc)) faces.emplace_back(npc, *face);
  }
  return faces;
}

/// The figures' plates that are shown.
std::vector<DisplayObject*> platesOf(const Townsfolk& townsfolk) {
  std::vector<DisplayObject*> plates;
  for (const NPCSceneUnit* npc : townsfolk) {
    if (npc->visible() && npc->textName() && npc->textName()->visible())
      plates.push_back(npc->textName().get());
  }
  return plates;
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

/// How far a plate goes down or up out of the way of what the overlay draws, as a share of its
/// height: so far it still stands over its figure's head.
constexpr double kOffOverlayShare = 1.0 / 3;
/// How far onto the top of its figure's head a plate may go down from under what the overlay draws,
/// further than `kOffOverlayShare`: so far it still reads as over the head, not across the face.
constexpr double kOntoOwnHead = 4;
/// How far in from a plate's end its figure stands at least when it moves along its line out of the
/// way of the overlay, so that it still spans the figure's head and reads as its.
constexpr double kOverFigure = 12;

/// What a plate that moves out of the overlay's way keeps off, reckoned once at a frame and only
/// for a plate that must move: the other plates that have their place on the screen clear of the
/// overlay, with a label's room, the faces of the other townsfolk but for the sides of a hat's
/// brim, and the heads of those who bear no plate, up to a plate's height over them. Moved onto one
/// of them, it would cost a neighbour its plate, hide a face, or read as the name of the one under
/// it; by the side of a hat, after a walk to Host Odo during the week's sale, Steward Pell's plate
/// moved clear of the Gold Shop button is read. A plate that lies under the overlay gives way to
/// it: kept off, it would cost its neighbour the plate as well.
struct KeptOff {
  const Sprite& scene;
  const Rect& view;
  const std::vector<Rect>& overlay;
  const Townsfolk& townsfolk;
  const std::vector<DisplayObject*>& plates;
  std::optional<labels::FacesByFigure> faces;
  std::optional<std::vector<Rect>> bareHeads;

  bool meets(const DisplayObject& plate, const Rect& at) {
    if (!faces) faces = facesByFigureOf(scene, townsfolk);
    if (!bareHeads) bareHeads = bareHeadsOf(barePlacesOf(scene, townsfolk), kOverHead);
    const Rect room = grown(withRoom(at), kReturnMargin, kReturnMargin);
    const DisplayObject* figure = plate.parent().get();
    return overlaps(at, *bareHeads) ||
           std::ranges::any_of(
               *faces,
               [&](const auto& face) {
                 const Rect& head = face.second;
                 const Rect unbrimmed = Rect::fromEdges(
                     head.x + head.width / 4, head.y, head.right() - head.width / 4, head.bottom());
                 return face.first != figure && !unbrimmed.intersection(at).isEmpty();
               }) ||
           std::ranges::any_of(plates, [&](const DisplayObject* other) {
             if (other == &plate) return false;
             const Rect bounds = other->boundsIn(scene);
             return !room.intersection(bounds).isEmpty() && within(bounds, view) &&
                    !overlaps(withRoom(bounds), overlay);
           });
  }
};

/// Moves a plate that meets a part of the overlay, or comes within a plate's room and the room one
/// left out needs to come back, the least way clear of it on the screen: down from under it or up
/// from over it by a few units, or along its line while it still spans its figure's head, and not
/// onto what `keptOff` keeps it off.
/// With the fountain at the screen's left, Elder Maren's plate over her head lay 2 units under the
/// foot of a button of the second column, or 2 units into the room beside the Gold Shop button,
/// and gave way for her whole stay there. It keeps that room from the part as it sways, so that
/// it does not come and go.
void offOverlay(const Sprite& scene, const Rect& view, const std::vector<Rect>& overlay,
                KeptOff& keptOff, DisplayObject& plate, LiftedLabel& lifted) {
  const Rect bounds = plate.boundsIn(scene);
  const auto figure = plate.parent();
  if (bounds.isEmpty() || !figure) return;
  const auto near = labels::meeting(overlay, grown(withRoom(bounds), kReturnMargin, kReturnMargin));
  if (near.empty()) return;
  const double roomY = labels::kLabelRoomY + kReturnMargin;
  const double roomX = labels::kLabelRoomX + kReturnMargin;
  double down = 0, up = 0;
  for (const Rect& part : near) {
    if (part.center().y < bounds.center().y) {
      down = std::max(down, part.bottom() + roomY - bounds.y);
    } else {
      up = std::max(up, bounds.bottom() + roomY - part.y);
    }
  }
  // How far along its line clears it of `parts` from `from`, right and left.
  const auto along = [&](const Rect& from, const std::vector<Rect>& parts) {
    double right = 0, left = 0;
    for (const Rect& part : parts) {
      if (part.center().x < from.center().x) {
        right = std::max(right, part.right() + roomX - from.x);
      } else {
        left = std::max(left, from.right() + roomX - part.x);
      }
    }
    return std::pair{right, left};
  };
  const double at = scene.globalToLocal(figure->localToGlobal({0, 0})).x;
  const double limitY = bounds.height * kOffOverlayShare;
  // Down from under a button it may go as far as the top of its figure's head: under the Bind
  // button, Gem Cutter Ilsa's and the Mystic Trader's plates lay 12 and 18 units deep, and gave way
  // for as long as they stood under it, with room over their heads.
  double limitDown = limitY;
  if (const auto npc = refCast<NPCSceneUnit>(figure)) {
    if (const auto head = faceOf(scene, *npc))
      limitDown = std::max(limitDown, head->y + kOntoOwnHead - bounds.bottom());
  }
  // Down, up or along its line, or down or up and then along it from there: under one button and
  // beside another, as Elder Maren's under "7 Days" and by News with the player before Steward
  // Pell, only the two moves together clear it.
  std::vector<Point> tries;
  for (const double by : {0.0, down, -up}) {
    if ((by == 0 && !tries.empty()) || (by < 0 && -by > limitY) || by > limitDown) continue;
    const Rect from{bounds.x, bounds.y + by, bounds.width, bounds.height};
    if (by != 0) tries.push_back({0, by});
    const auto [right, left] =
        by == 0 ? along(bounds, near)
                : along(from, labels::meeting(overlay, grown(withRoom(from), kReturnMargin, 0)));
    if (right > 0) tries.push_back({right, by});
    if (left > 0) tries.push_back({-left, by});
  }
  std::optional<Point> best;
  for (const Point by : tries) {
    const Rect moved{bounds.x + by.x, bounds.y + by.y, bounds.width, bounds.height};
    if (by.x != 0 && (at < moved.x + kOverFigure || at > moved.right() - kOverFigure)) continue;
    if (!within(moved, view) || overlaps(grown(withRoom(moved), kReturnMargin, 0), overlay) ||
        keptOff.meets(plate, moved))
      continue;
    if (!best || std::abs(by.x) + std::abs(by.y) < std::abs(best->x) + std::abs(best->y)) best = by;
  }
  if (best) move(scene, plate, best->x, -best->y, lifted);
}

/// The parts of a townsperson's picture that draw its quest mark, shown or not: those that stand
/// within the box over where the mark bobs.
void markPartsOf(const Sprite& scene, const Ref<DisplayObject>& object, const Rect& mark,
                 std::vector<DisplayObject*>& parts) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(object.get());
      sprite && sprite->numChildren()) {
    for (const auto& child : sprite->children()) markPartsOf(scene, child, mark, parts);
    return;
  }
  if (const Rect bounds = object->boundsIn(scene);
      !bounds.isEmpty() && mark.contains(bounds.center()))
    parts.push_back(object.get());
}

/// A townsperson's quest mark that lies under what the overlay draws, or within a label's room of
/// it, gives way as a label does, and comes back only once it has been clear for a few frames with
/// a little more room: peeking from under the column of buttons, or beside the Gold Shop button,
/// with the fountain at the screen's left, Elder Maren's mark read as a button's, while the
/// buttons are drawn over the town. The figure under it keeps its place, and a tap on it its reach.
void marksClearOfOverlay(const Sprite& scene, const Townsfolk& townsfolk,
                         const std::vector<Rect>& overlay, const LabelReturns& returns,
                         std::unordered_map<const DisplayObject*, int>& waiting) {
  for (const NPCSceneUnit* npc : townsfolk) {
    const DisplayObject* box = npc->questMark().get();
    if (!box || !npc->roleMC()) continue;
    std::vector<DisplayObject*> parts;
    markPartsOf(scene, npc->roleMC(), box->boundsIn(scene), parts);
    Rect drawn;
    bool shown = false;
    for (const DisplayObject* part : parts) {
      const Rect bounds = part->boundsIn(scene);
      drawn = drawn.isEmpty() ? bounds : drawn.united(bounds);
      shown = shown || part->alpha() > 0;
    }
    if (drawn.isEmpty()) continue;
    const double margin = shown ? 0 : kReturnMargin;
    bool clear = npc->visible() && !overlaps(grown(withRoom(drawn), margin, margin), overlay);
    if (clear && !shown) {
      const auto found = returns.clearFor.find(box);
      const int frames = (found == returns.clearFor.end() ? 0 : found->second) + 1;
      clear = frames >= kReturnFrames;
      if (!clear) waiting[box] = frames;
    }
    for (DisplayObject* part : parts) part->setAlpha(clear ? 1 : 0);
  }
}

/// Sorts `labels` stably by `key`, reckoned once for each rather than at each comparison: each
/// reckons a label's bounds in the scene.
template <class Key>
void stableSortBy(std::vector<DisplayObject*>& labels, Key key) {
  using Reckoned = decltype(key(labels.front()));
  std::vector<std::pair<Reckoned, DisplayObject*>> keyed;
  keyed.reserve(labels.size());
  for (DisplayObject* label : labels) keyed.emplace_back(key(label), label);
  stableSort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = keyed[i].second;
}

}  // namespace

void keepLabelsClear(const Sprite& scene, const Rect& view, const Sprite& overlay,
                     const Sprite& names, const Sprite& figures, DisplayObject* own,
                     const DisplayObject* above, LabelReturns& returns) {
  std::unordered_map<const DisplayObject*, int> waiting;
  std::vector<Rect> taken;
  collectDrawn(scene, overlay, taken);
  // The player's own name goes down over its figure off the overlay, which stands there for good,
  // but not off the guide's bubble, which stands over the town while the guide speaks: moved down
  // from under the bubble, the name lay across its figure's face; it gives way under it instead.
  const std::vector<Rect> overlaid = taken;
  if (above) collectDrawn(scene, *above, taken);
  const bool guideSpeaks = taken.size() > overlaid.size();
  // The player's own labels keep off the quest marks, which the others cross, as the figures.
  std::vector<Rect> marks = questMarksIn(figures, scene);
  for (Rect& mark : marks) mark = grown(mark, kMarkRoomX, kMarkRoomY);
  // Faces, each with the name of its own figure, which may lie over it.
  using Faces = std::vector<std::pair<const DisplayObject*, Rect>>;
  const auto place = [&](DisplayObject& label, bool offMarks = false,
                         const Faces* faces = nullptr) {
    const Rect bounds = label.boundsIn(scene);
    if (bounds.isEmpty()) return;
    const Rect room = withRoom(bounds);
    const bool shown = label.alpha() > 0;
    const double margin = shown ? 0 : kReturnMargin;
    const auto acrossAFace = [&] {
      const Rect at = grown(bounds, margin, margin);
      return faces && std::ranges::any_of(*faces, [&](const auto& face) {
               return face.first != &label && !face.second.intersection(at).isEmpty();
             });
    };
    bool clear = within(grown(bounds, margin, margin), view) &&
                 !overlaps(grown(room, margin, margin), taken) &&
                 !(offMarks && overlaps(grown(room, margin, margin), marks)) && !acrossAFace();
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
  const auto placeInTurn = [&](std::vector<DisplayObject*>& labels, const Faces* faces = nullptr) {
    stableSortBy(labels, [&](const DisplayObject* label) {
      return std::pair{label->alpha() > 0 ? 0 : 1, -label->boundsIn(scene).y};
    });
    for (DisplayObject* label : labels) place(*label, false, faces);
  };

  std::vector<DisplayObject*> others;
  for (const auto& name : names.children()) {
    if (name.get() != own && name->visible()) others.push_back(name.get());
  }
  DisplayObject* ownTitle = nullptr;
  const HallSceneUnit* ownFigure = nullptr;
  std::vector<DisplayObject*> titles;
  // The townsfolk among the figures, told apart once at a frame: each telling costs as much as
  // laying out a label.
  Townsfolk townsfolk;
  std::vector<const HallSceneUnit*> avatars;
  for (const auto& figure : figures.children()) {
    if (const auto npc = refCast<NPCSceneUnit>(figure)) {
      townsfolk.push_back(npc.get());
      continue;
    }
    const auto avatar = refCast<HallSceneUnit>(figure);
    if (!avatar || !avatar->visible()) continue;
    avatars.push_back(avatar.get());
    const bool isOwn = own && avatar->unitTitle().get() == own;
    if (isOwn) ownFigure = avatar.get();
    if (!avatar->designationImg()) continue;
    if (isOwn) {
      ownTitle = avatar->designationImg().get();
    } else {
      titles.push_back(avatar->designationImg().get());
    }
  }
  marksClearOfOverlay(scene, townsfolk, overlaid, returns, waiting);
  auto plates = platesOf(townsfolk);
  std::unordered_map<const DisplayObject*, LiftedLabel> slid;
  for (DisplayObject* plate : plates) {
    LiftedLabel& lifted = slid[plate] = returns.plates[plate];
    slideOnScreen(scene, view, *plate, lifted);
  }
  // Each from where the others stand at this frame.
  KeptOff keptOff{scene, view, taken, townsfolk, plates, {}, {}};
  for (DisplayObject* plate : plates) offOverlay(scene, view, taken, keptOff, *plate, slid[plate]);
  returns.plates = std::move(slid);
  bool titlePlaced = false;
  // Whether the title gave way for the name to come off a face: left where it stood, it would read
  // as the name of the townsperson under it.
  bool titleOffFaces = false;
  // Whether the name gives way to a face: standing right before a townsperson taller than its
  // figure, it lay across the forehead, eyes or mouth for as long as the player stayed.
  bool nameOffFaces = false;
  // Of two plates that meet, the one nearer the player's figure is shown: the plate of the figure
  // that the player has walked to, not its neighbour's.
  if (own && own->visible()) {
    const double at = own->boundsIn(scene).center().x;
    stableSortBy(plates, [&](const DisplayObject* plate) {
      return std::abs(plate->boundsIn(scene).center().x - at);
    });
    // The title has its place with the name where the plates make room for both, as for the name
    // alone. Where they cannot, as where the plate that would rise over it would run under the
    // overlay, or where a plate beside that makes room for the name alone would give way to the
    // title, the name has its place alone and the title gives way: a townsperson's plate is how
    // the player finds the figure, while the title is the player's own and read elsewhere.
    const labels::OwnFigure stands = labels::ownFigureOf(scene, ownFigure);
    putBack(*own, returns.name);
    if (ownTitle) putBack(*ownTitle, returns.title);
    const Rect origin = own->boundsIn(scene);
    const Point kept{std::exchange(returns.grazeAcross, 0), std::exchange(returns.grazeDown, 0)};
    // Neither the name and title nor a plate that makes room for them may stand over a mark.
    std::vector<Rect> takenOrMarked = taken;
    takenOrMarked.insert(takenOrMarked.end(), marks.begin(), marks.end());
    // A plate that slides out of the way of the name keeps off the head of a townsperson who
    // bears none, as Goldsmith Orla's slid left off the name onto the Mystic Trader's face.
    const std::vector<Rect> bare = barePlacesOf(scene, townsfolk);
    const std::vector<Rect> bareHeads = bareHeadsOf(bare, 0);
    // And off the faces of the others: slid along its line out of the name's way, a plate hid one.
    const labels::FacesByFigure facesByFigure = facesByFigureOf(scene, townsfolk);
    const auto placing = [&](bool title) {
      return labels::placeOwnName(scene, view, takenOrMarked, bareHeads, facesByFigure, plates,
                                  stands, *own, ownTitle, title, kept);
    };
    auto spot = ownTitle ? placing(true) : std::nullopt;
    titlePlaced = spot.has_value();
    if (spot && spot->givingWay > 0) {
      auto alone = placing(false);
      if (alone && alone->givingWay < spot->givingWay) spot = std::move(alone), titlePlaced = false;
    }
    if (!spot) spot = placing(false);
    if (spot) labels::moveToPlace(scene, *spot, *own, ownTitle, returns);
    std::unordered_set<const DisplayObject*> madeRoom;
    const auto makesRoom = [&](const labels::OwnPlace& at) {
      for (const auto& [plate, across, up] : at.plates) madeRoom.insert(plate);
    };
    if (spot) makesRoom(*spot);
    // Where the two find no place together, as right under the column of buttons, the name has
    // its place alone and the title gives way, as it does to a plate; the name alone may go down
    // over its figure, its foot no lower than the figure's. How far is measured from where the
    // name stands at each move: off the buttons, and then again off a mark, the two moves together
    // take it no lower. Off the guide's bubble it moves along its line only as far as it still
    // stands over its figure: moved its length off the bubble by the Map of the Realm, the new
    // player's name hung over the map's sign, with no figure under it, while the guide spoke.
    const auto aside = [&](const std::vector<Rect>& clearOf, const std::vector<Rect>& below,
                           bool withTitle, double along) {
      if (guideSpeaks) {
        if (labels::moveOwnNameAside(scene, view, below, *own, ownTitle, withTitle, 0, along,
                                     returns) &&
            labels::moveOwnNameAside(scene, view, clearOf, *own, ownTitle, withTitle, 0, along,
                                     returns, stands.feet.x))
          return true;
      } else if (labels::moveOwnNameAside(scene, view, clearOf, *own, ownTitle, withTitle, 0, along,
                                          returns)) {
        return true;
      }
      const double deepest = std::max(0.0, stands.feet.y - own->boundsIn(scene).bottom());
      return !withTitle && labels::moveOwnNameAside(scene, view, below, *own, ownTitle, false,
                                                    deepest, along, returns);
    };
    std::vector<Rect> overlaidOrMarked = overlaid;
    overlaidOrMarked.insert(overlaidOrMarked.end(), marks.begin(), marks.end());
    if (!aside(taken, overlaid, titlePlaced, 1) && titlePlaced && aside(taken, overlaid, false, 1))
      titlePlaced = false;
    // Off the marks it moves no further than a quarter of its length, still over its figure: one
    // that went as far as from the buttons would stand over the figure beside, as from Wayfarer
    // Nell's mark onto Elder Maren. Where there is no such place, it stays by the mark.
    bool offMarks = aside(takenOrMarked, overlaidOrMarked, titlePlaced, 0.25);
    if (!offMarks && titlePlaced && aside(takenOrMarked, overlaidOrMarked, false, 0.25))
      titlePlaced = false, offMarks = true;
    // A flier's name stands at the height of the elder's mark, over her plate: gone down off the
    // mark, it lay on the plate, which gave way. The plates make room for it from there, as they
    // do where it stands; how far it stands moved in all is kept, so that it keeps still as the
    // mark bobs.
    const Rect moved = own->boundsIn(scene);
    const auto onAPlate = [&] {
      const Rect title = titlePlaced ? ownTitle->boundsIn(scene) : Rect{};
      return std::ranges::any_of(plates, [&](const DisplayObject* plate) {
        const Rect room = withRoom(plate->boundsIn(scene));
        return !room.intersection(moved).isEmpty() || !room.intersection(title).isEmpty();
      });
    };
    if (offMarks && (moved.x != origin.x || moved.y != origin.y) && onAPlate()) {
      Point before{kept.x - (moved.x - origin.x), kept.y - (moved.y - origin.y)};
      if (before.y < 0) before = {};
      auto again = labels::placeOwnName(scene, view, takenOrMarked, bareHeads, facesByFigure,
                                        plates, stands, *own, ownTitle, titlePlaced, before);
      if (!again && titlePlaced) {
        again = labels::placeOwnName(scene, view, takenOrMarked, bareHeads, facesByFigure, plates,
                                     stands, *own, ownTitle, false, before);
        if (again) titlePlaced = false;
      }
      if (again) {
        labels::moveToPlace(scene, *again, *own, ownTitle, returns);
        makesRoom(*again);
        const Rect at = own->boundsIn(scene);
        returns.grazeAcross = at.x - origin.x, returns.grazeDown = at.y - origin.y;
      }
    }
    // Drawn over every figure, the name keeps off the faces of the townsfolk behind it, which it
    // hid, as Gem Cutter Ilsa's after a walk to the ground just before her; where the two find no
    // place clear of them together, the name takes one alone and the title gives way, as it does
    // to a plate.
    if (offMarks) {
      const std::vector<Rect> faces = facesOf(scene, townsfolk);
      // Each try starts from the place kept from the frame before: the name alone keeps its place
      // as well as the name and title together.
      const Point keptOff{returns.offFacesAcross, returns.offFacesDown};
      const auto offFaces = [&](bool withTitle) {
        returns.offFacesAcross = keptOff.x, returns.offFacesDown = keptOff.y;
        return labels::offFaces(scene, view, takenOrMarked, faces, plates, stands, *own, ownTitle,
                                withTitle, returns);
      };
      if (!offFaces(titlePlaced) && titlePlaced && offFaces(false))
        titlePlaced = false, titleOffFaces = true;
      // Where no place clears the faces, as on foot where a walk to Steward Pell ends, right
      // before his hat and eyes, the name gives way with the title while the figure stands there,
      // and comes back as it walks off; walking, it crosses the faces as it passes.
      if (stands.standing && labels::acrossAFace(scene, faces, stands, *own, returns.nameOffFaces))
        titlePlaced = false, titleOffFaces = true, nameOffFaces = true;
    } else {
      returns.offFacesAcross = returns.offFacesDown = 0;
    }
    returns.titleOffFaces = titleOffFaces;
    returns.nameOffFaces = nameOffFaces;
    // A plate that the figure, standing, hides comes out from under it, clear of the name, and
    // of the title unless the title gives way to it; and off the head of a townsperson who bears
    // no plate, over which it read as that one's, as Goldsmith Orla's over the Mystic Trader's.
    std::vector<Rect> offFigure = takenOrMarked;
    for (const Rect& head : bareHeadsOf(bare, kOverHead)) offFigure.push_back(head);
    if (labels::clearOfOwnFigure(scene, view, offFigure, plates, stands, own->boundsIn(scene),
                                 titlePlaced ? ownTitle->boundsIn(scene) : Rect{}, madeRoom,
                                 returns))
      titlePlaced = false;
    if (nameOffFaces) {
      own->setAlpha(0);
    } else {
      place(*own, offMarks);
    }
    // The title over the name has its place with it, the plates having made room for both.
    if (titlePlaced) place(*ownTitle, offMarks);
  }
  for (DisplayObject* plate : plates) place(*plate);
  // Else the title gives way to the plates, as the other titles do.
  if (ownTitle && titleOffFaces) {
    ownTitle->setAlpha(0);
  } else if (ownTitle && !titlePlaced) {
    place(*ownTitle, true);
  }
  placeInTurn(titles);
  // Drawn over every figure, the other players' names keep off the faces and heads under them,
  // where a name read as that one's; one that passes over one gives way while it does.
  const Faces faces = facesForNamesOf(scene, townsfolk, avatars, ownFigure);
  placeInTurn(others, &faces);
  returns.clearFor = std::move(waiting);
}

}  // namespace pelor::ui::hall
