/*
 * Measures the children, has an Arrangement place them and takes its content size as the group's
 * own. Children that come, go or resize only mark the layout invalid; the work is done in draw.
 */
#include "engine/controls/layout/LayoutGroup.h"

#include <algorithm>

namespace pelor {

void LayoutGroup::setLayout(const Layout& layout) {
  layout_ = layout;
  arrangement_.setLayout(layout);
  markInvalid(Invalid::Layout);
}

void LayoutGroup::draw() {
  if (!layout_) return setMeasuredSize(childrenExtent(*this));
  // The vector holds its own references, so children that come or go during validation do not
  // disturb the loops in arrange.
  arrange(std::vector(children()));
  setMeasuredSize(arrangement_.contentSize());
}

void LayoutGroup::onChildAdded(DisplayObject& child) {
  child.on(Event::Resize, this, &LayoutGroup::onChildResized);
  markInvalid(Invalid::Layout);
}

void LayoutGroup::onChildRemoved(DisplayObject& child) {
  child.off(Event::Resize, this, &LayoutGroup::onChildResized);
  markInvalid(Invalid::Layout);
}

void LayoutGroup::onChildResized() {
  // Stretching and validating children in draw resizes them too, and must not ask for yet another
  // draw.
  if (!isDrawing()) markInvalid(Invalid::Layout);
}

void LayoutGroup::arrange(const std::vector<Ref<DisplayObject>>& items) {
  const int count = static_cast<int>(items.size());
  arrangement_.setViewSize(
      {explicitWidth().value_or(room_.width), explicitHeight().value_or(room_.height)});
  // Sizes from the last draw are forgotten, so a child that has shrunk no longer counts as the
  // largest.
  arrangement_.reset(count, {});
  const auto measure = [&](int index) {
    validateIfControl(items[index]);
    arrangement_.setItemSize(index, {items[index]->width(), items[index]->height()});
  };

  for (int i = 0; i < count; ++i) measure(i);
  // Stretching waits until each child is measured, because a tile is as large as the largest. A
  // stretched child is measured again, since a new width may change its height. Positions come
  // last, as they depend on the sizes of the others.
  for (int i = 0; i < count; ++i) {
    if (stretchItem(arrangement_, i, *items[i])) measure(i);
  }
  for (int i = 0; i < count; ++i) {
    const Rect bounds = arrangement_.itemBounds(i);
    items[i]->setPosition(bounds.x, bounds.y);
  }
}

bool stretchItem(const Arrangement& arrangement, int index, DisplayObject& item) {
  if (arrangement.stretchesWidth()) item.setWidth(arrangement.itemBounds(index).width);
  if (arrangement.stretchesHeight()) item.setHeight(arrangement.itemBounds(index).height);
  return arrangement.stretchesWidth() || arrangement.stretchesHeight();
}

Size childrenExtent(const Sprite& sprite) {
  // Starting from zero, children that lie wholly left of or above the origin add nothing.
  Size extent;
  for (int i = 0; i < sprite.numChildren(); ++i) {
    const Ref<DisplayObject> child = sprite.childAt(i);
    validateIfControl(child);
    // A sprite may report a size that differs from what it draws, and then means it.
    const Rect drawn = child->bounds();
    const bool reportsOwnSize = child->width() != drawn.width || child->height() != drawn.height;
    const Rect area = reportsOwnSize && !refCast<Control>(child)
                          ? Rect{child->x(), child->y(), child->width(), child->height()}
                          : drawn;
    extent = {std::max(extent.width, area.right()), std::max(extent.height, area.bottom())};
  }
  return extent;
}

}  // namespace pelor
