#include "ui/hall/TownLabels.h"

#include <algorithm>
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

bool isButton(const DisplayObject& object) {
  return dynamic_cast<const Button*>(&object) || dynamic_cast<const SpriteButton*>(&object) ||
         dynamic_cast<const ActivityButton*>(&object);
}

/// The bounds of every button of `root` that is shown, a button within a button counted once.
void collectButtons(const Sprite& scene, const Sprite& root, std::vector<Rect>& buttons) {
  for (const auto& child : root.children()) {
    if (!child->visible() || child->alpha() <= 0) continue;
    if (isButton(*child)) {
      if (const Rect bounds = child->boundsIn(scene); !bounds.isEmpty()) buttons.push_back(bounds);
    } else if (const auto sprite = refCast<Sprite>(child)) {
      collectButtons(scene, *sprite, buttons);
    }
  }
}

bool overlaps(const Rect& rect, const std::vector<Rect>& others) {
  return std::ranges::any_of(
      others, [&](const Rect& other) { return !rect.intersection(other).isEmpty(); });
}

/// The room a label keeps about it, so that two that stand side by side do not read as one.
Rect withRoom(const Rect& rect) {
  return Rect::fromEdges(rect.x - kLabelRoomX, rect.y - kLabelRoomY, rect.right() + kLabelRoomX,
                         rect.bottom() + kLabelRoomY);
}

bool within(const Rect& rect, const Rect& view) {
  return rect.x >= view.x && rect.y >= view.y && rect.right() <= view.right() &&
         rect.bottom() <= view.bottom();
}

}  // namespace

void keepLabelsClear(const Sprite& scene, const Rect& view, const Sprite& overlay,
                     const Sprite& names, const Sprite& figures, DisplayObject* own) {
  std::vector<Rect> taken;
  collectButtons(scene, overlay, taken);
  // The avatars' titles stand over their names and are never left out.
  for (const auto& figure : figures.children()) {
    const auto avatar = refCast<HallSceneUnit>(figure);
    if (!avatar || !avatar->visible() || !avatar->designationImg()) continue;
    if (const Rect badge = avatar->designationImg()->boundsIn(scene); !badge.isEmpty())
      taken.push_back(badge);
  }
  const auto place = [&](DisplayObject& label) {
    const Rect bounds = label.boundsIn(scene);
    if (bounds.isEmpty()) return;
    const Rect room = withRoom(bounds);
    const bool clear = within(bounds, view) && !overlaps(room, taken);
    label.setAlpha(clear ? 1 : 0);
    if (clear) taken.push_back(room);
  };

  std::vector<DisplayObject*> others;
  for (const auto& name : names.children()) {
    if (name.get() != own && name->visible()) others.push_back(name.get());
  }
  if (own && own->visible()) place(*own);
  for (const auto& figure : figures.children()) {
    const auto npc = refCast<NPCSceneUnit>(figure);
    if (npc && npc->visible() && npc->textName() && npc->textName()->visible())
      place(*npc->textName());
  }
  // The nearest stand lowest; a tie keeps the order of the layer.
  stableSort(others, [&](const DisplayObject* a, const DisplayObject* b) {
    return a->boundsIn(scene).y > b->boundsIn(scene).y;
  });
  for (DisplayObject* name : others) place(*name);
}

}  // namespace pelor::ui::hall
