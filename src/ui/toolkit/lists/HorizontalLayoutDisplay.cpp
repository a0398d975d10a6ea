/*
 * Stacks children downwards, measures itself from them and fits the background to the result.
 */
#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"

#include <algorithm>

namespace pelor {

void HorizontalLayoutDisplay::setBackground(const Ref<DisplayObject>& skin) {
  disposeAndReset(currentSkin_);
  currentSkin_ = skin;
  if (skin) addChildAt(skin, 0);
}

void HorizontalLayoutDisplay::draw() {
  double widest = minimumWidth_;
  // With top padding 5, gap 10 and two children 20 high, they stand at 15 and 45, and `y` ends at
  // 75 before the bottom padding.
  double y = padding_.top + gap_;
  bool isEmpty = true;
  // A copy, in case validating a child changes the list.
  for (const auto& child : std::vector(children())) {
    if (child == currentSkin_) continue;
    // Brings the child's size up to date before it is read below.
    validateIfControl(child);
    child->setPosition(padding_.left, y);
    y += child->height() + gap_;
    widest = std::max(widest, child->width() + padding_.horizontal());
    isEmpty = false;
  }
  setMeasuredSize({widest, isEmpty ? 0 : y + padding_.bottom});
  if (currentSkin_)
    currentSkin_->place({.width = width(), .height = height(), .visible = height() > 0});
}

void HorizontalLayoutDisplay::onChildAdded(DisplayObject& child) {
  child.on(Event::Resize, this, &HorizontalLayoutDisplay::onChildResized);
  markInvalid(Invalid::Layout);
}

void HorizontalLayoutDisplay::onChildRemoved(DisplayObject& child) {
  child.off(Event::Resize, this, &HorizontalLayoutDisplay::onChildResized);
  markInvalid(Invalid::Layout);
}

void HorizontalLayoutDisplay::onChildResized() {
  // Validating children in `draw` can resize them; marking the layout then would ask for another
  // pass each time.
  if (!isDrawing()) markInvalid(Invalid::Layout);
}

}  // namespace pelor
