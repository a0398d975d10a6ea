/*
 * Tests rects for overlap and containment, and shifts labels in a way that can be undone. move
 * notes in the caller's LiftedLabel where the label ended and its total shift in its parent's
 * units; putBack reads that record to reverse the shift. The rect helpers keep no state.
 */
#include "ui/hall/LabelRoom.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "ui/hall/TownLabels.h"

namespace pelor::ui::hall::labels {

bool overlaps(const Rect& rect, const std::vector<Rect>& others) {
  return std::ranges::any_of(
      others, [&](const Rect& other) { return !rect.intersection(other).isEmpty(); });
}

// Negative margins shrink the rect instead.
Rect grown(const Rect& rect, double across, double down) {
  return Rect::fromEdges(rect.x - across, rect.y - down, rect.right() + across,
                         rect.bottom() + down);
}

Rect withRoom(const Rect& rect) {
  return grown(rect, kLabelRoomX, kLabelRoomY);
}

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

void putBack(DisplayObject& label, LiftedLabel& lifted) {
  // An exact match means nothing has placed the label since move; otherwise the shift is gone
  // already, and undoing it would displace the label.
  if (lifted.label == &label && label.x() == lifted.x && label.y() == lifted.y) {
    label.setX(label.x() - lifted.across);
    label.setY(label.y() + lifted.by);
  }
  lifted = {};
}

void move(const Sprite& scene, DisplayObject& label, double across, double up,
          LiftedLabel& lifted) {
  const Rect bounds = label.boundsIn(scene);
  const auto parent = label.parent();
  if (bounds.isEmpty() || !parent) return;
  const Rect local = label.boundsIn(*parent);
  // The ratio of the two widths turns scene units into the parent's: a label 40 wide in the scene
  // and 20 in its parent moves 5 for 10 across.
  const double byX = local.width > 0 ? across * local.width / bounds.width : across;
  const double byY = local.height > 0 ? up * local.height / bounds.height : up;
  label.setX(label.x() + byX);
  label.setY(label.y() - byY);
  const bool again = lifted.label == &label;
  lifted = {&label, label.x(), label.y(), (again ? lifted.across : 0) + byX,
            (again ? lifted.by : 0) + byY};
}

}  // namespace pelor::ui::hall::labels
