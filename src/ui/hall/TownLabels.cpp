#include "ui/hall/TownLabels.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/res/fle/MovieClip.h"
#include "engine/base/Sort.h"
#include "engine/controls/button/Button.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::ui::hall {
namespace {

constexpr double kLabelRoomX = 6;
constexpr double kLabelRoomY = 2;
/// What a name left out needs more than one shown before it comes back, a few units more room and
/// a few frames clear: without them, a name that moves along a title, another name or the screen's
/// edge, or passes a gap between two, would come and go from frame to frame.
constexpr double kReturnMargin = 4;
constexpr int kReturnFrames = 6;

bool isButton(const DisplayObject& object) {
  return dynamic_cast<const Button*>(&object) || dynamic_cast<const SpriteButton*>(&object) ||
         dynamic_cast<const ActivityButton*>(&object);
}

/// The bounds of every button of `root` that is shown, a button within a button counted once. A
/// button without a size of its own, such as a container that reports the taps on what it holds, is
/// known by the buttons within it.
void collectButtons(const Sprite& scene, const Sprite& root, std::vector<Rect>& buttons) {
  for (const auto& child : root.children()) {
    if (!child->visible() || child->alpha() <= 0) continue;
    if (isButton(*child)) {
      if (const Rect bounds = child->boundsIn(scene); !bounds.isEmpty()) {
        buttons.push_back(bounds);
        continue;
      }
    }
    if (const auto sprite = refCast<Sprite>(child)) collectButtons(scene, *sprite, buttons);
  }
}

/// The bounds of each part of `object` that is drawn and shown; a part drawn clear, such as a tap
/// area, is left out, so that a name beside what is seen keeps its place.
void collectDrawn(const Sprite& scene, const DisplayObject& object, std::vector<Rect>& drawn) {
  if (!object.visible() || object.alpha() <= 0) return;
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

/// Puts back a label that was lifted at the frame before, unless its figure has placed it anew
/// since.
void putBack(DisplayObject& label, LiftedLabel& lifted) {
  if (lifted.label == &label && label.y() == lifted.y) label.setY(label.y() + lifted.by);
  lifted = {};
}

/// Lifts a label by `lift` units of the scene.
void lift(const Sprite& scene, DisplayObject& label, double lift, LiftedLabel& lifted) {
  const Rect bounds = label.boundsIn(scene);
  const auto parent = label.parent();
  if (bounds.isEmpty() || !parent) return;
  const Rect local = label.boundsIn(*parent);
  const double by = local.height > 0 ? lift * local.height / bounds.height : lift;
  label.setY(label.y() - by);
  lifted = {&label, label.y(), by};
}

/// Lifts the player's own name, and the title over it, over the plates that the name would lie
/// over, where there is room for the name on the screen and off the buttons; otherwise it stays
/// where its figure puts it.
void liftOwnName(const Sprite& scene, const Rect& view, const std::vector<Rect>& buttons,
                 const std::vector<DisplayObject*>& plates, DisplayObject& own,
                 DisplayObject* ownTitle, LabelReturns& state) {
  putBack(own, state.name);
  if (ownTitle) putBack(*ownTitle, state.title);
  const Rect bounds = own.boundsIn(scene);
  if (bounds.isEmpty()) return;

  // The plates that have their place, clear of the buttons and of one another, whether shown the
  // frame before or not.
  std::vector<Rect> plateBounds;
  for (const DisplayObject* plate : plates) {
    const Rect at = plate->boundsIn(scene);
    if (!at.isEmpty() && within(at, view) && !overlaps(withRoom(at), buttons) &&
        !overlaps(withRoom(at), plateBounds))
      plateBounds.push_back(at);
  }
  double rise = 0;
  // Over one plate, it may meet the next one above it. It keeps the room that a plate left out
  // needs to come back.
  for (std::size_t round = 0; round <= plateBounds.size(); ++round) {
    const Rect at = grown(withRoom(Rect{bounds.x, bounds.y - rise, bounds.width, bounds.height}),
                          kReturnMargin, kReturnMargin);
    double top = at.bottom();
    for (const Rect& plate : plateBounds) {
      if (!at.intersection(plate).isEmpty()) top = std::min(top, plate.y);
    }
    if (top >= at.bottom()) break;
    rise += at.bottom() - top;
  }
  if (rise <= 0) return;
  const Rect lifted{bounds.x, bounds.y - rise, bounds.width, bounds.height};
  if (!within(lifted, view) || overlaps(withRoom(lifted), buttons)) return;
  lift(scene, own, rise, state.name);
  if (ownTitle) lift(scene, *ownTitle, rise, state.title);
}

}  // namespace

void keepLabelsClear(const Sprite& scene, const Rect& view, const Sprite& overlay,
                     const Sprite& names, const Sprite& figures, DisplayObject* own,
                     const DisplayObject* above, LabelReturns& returns) {
  std::unordered_map<const DisplayObject*, int> waiting;
  std::vector<Rect> taken;
  collectButtons(scene, overlay, taken);
  if (above) collectDrawn(scene, *above, taken);
  const auto place = [&](DisplayObject& label) {
    const Rect bounds = label.boundsIn(scene);
    if (bounds.isEmpty()) return;
    const Rect room = withRoom(bounds);
    const bool shown = label.alpha() > 0;
    const double margin = shown ? 0 : kReturnMargin;
    bool clear = within(grown(bounds, margin, margin), view) &&
                 !overlaps(grown(room, margin, margin), taken);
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
  std::vector<DisplayObject*> titles;
  for (const auto& figure : figures.children()) {
    const auto avatar = refCast<HallSceneUnit>(figure);
    if (!avatar || !avatar->visible() || !avatar->designationImg()) continue;
    if (own && avatar->unitTitle().get() == own) {
      ownTitle = avatar->designationImg().get();
    } else {
      titles.push_back(avatar->designationImg().get());
    }
  }
  auto plates = platesOf(figures);
  // Of two plates that meet, the one nearer the player's figure is shown: the plate of the figure
  // that the player has walked to, not its neighbour's.
  if (own && own->visible()) {
    const double at = own->boundsIn(scene).center().x;
    stableSort(plates, [&](const DisplayObject* a, const DisplayObject* b) {
      return std::abs(a->boundsIn(scene).center().x - at) <
             std::abs(b->boundsIn(scene).center().x - at);
    });
    liftOwnName(scene, view, taken, plates, *own, ownTitle, returns);
    place(*own);
  }
  for (DisplayObject* plate : plates) place(*plate);
  // A title over its name gives way to the plates, as the names do.
  if (ownTitle) place(*ownTitle);
  placeInTurn(titles);
  placeInTurn(others);
  returns.clearFor = std::move(waiting);
}

}  // namespace pelor::ui::hall
