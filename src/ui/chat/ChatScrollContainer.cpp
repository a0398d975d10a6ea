/*
 * Stacks the chat rows vertically and works out how far to scroll for the newest one.
 */
#include "ui/chat/ChatScrollContainer.h"

#include "engine/base/Numbers.h"
#include "engine/controls/layout/Layout.h"

namespace pelor::ui::chat {
namespace {

constexpr double scrollSeconds = 0.2;
/// What stays of the view when the last row is shown.
constexpr double endMargin = 10;

}  // namespace

void ChatScrollContainer::onCreate() {
  ScrollContainer::onCreate();
  setLayout(VerticalLayout{.gap = rowGap});
  setHorizontalScrollPolicy(ScrollPolicy::Off);
}

int ChatScrollContainer::rowCount() const {
  return content()->numChildren();
}

Ref<DisplayObject> ChatScrollContainer::rowAt(int index) const {
  return content()->childAt(index);
}

void ChatScrollContainer::addRow(const Ref<DisplayObject>& row) {
  content()->addChild(row);
}

Ref<DisplayObject> ChatScrollContainer::removeRowAt(int index) {
  const auto row = rowAt(index);
  row->removeFromParent();
  return row;
}

void ChatScrollContainer::disposeRows() {
  content()->disposeChildren();
}

int ChatScrollContainer::maxPosition() {
  double sum = 0;
  for (int index = 0; index < rowCount(); ++index) {
    const auto row = rowAt(index);
    // A row just added may not have its final height yet, so it is validated before it is
    // measured.
    validateIfControl(row);
    sum += row->height() + rowGap;
  }
  // In a view 300 high, rows and gaps of 350 give 350 - 290 = 60. A sum of 300 or less needs no
  // scrolling.
  return toInt32(sum > height() ? sum - (height() - endMargin) : 0);
}

void ChatScrollContainer::scrollToEnd() {
  scrollToVerticalPosition(maxPosition(), scrollSeconds);
}

}  // namespace pelor::ui::chat
