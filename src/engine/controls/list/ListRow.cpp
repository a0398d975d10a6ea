/*
 * Keeps a row's item, index and owning list, and turns changes of them into invalid flags that
 * `draw` later passes on to the commit hooks. A tap on a row in a list goes to the list's
 * selection.
 */
#include "engine/controls/list/ListRow.h"

#include <utility>

#include "engine/controls/layout/LayoutGroup.h"
#include "engine/controls/list/List.h"

namespace pelor {

void ListRow::setData(Value data) {
  data_ = std::move(data);
  markInvalid(Invalid::Data);
}

void ListRow::setIndex(int index) {
  // The finger went down on another item.
  if (change(index_, index, Invalid::Data)) cancelPress();
}

Ref<List> ListRow::owner() const {
  return owner_.lock();
}

void ListRow::setOwner(const Ref<List>& owner) {
  if (owner == owner_.lock()) return;
  owner_ = owner;
  // A row that loses its list keeps the toggle setting it had.
  if (owner) setToggle(owner->isSelectable());
  markInvalid(Invalid::Data);
}

void ListRow::draw() {
  // Without an item both hooks are skipped; setData marks Data again when one arrives.
  if (!data_.isAbsent()) {
    if (isInvalid(Invalid::Data)) commitData();
    if (isInvalid(Invalid::Data) || isInvalid(Invalid::Selected)) commitSelection();
  }
  Button::draw();
}

void ListRow::autoSizeIfNeeded() {
  if (explicitWidth() && explicitHeight()) return;
  if (currentSkin() || currentIcon() || labelRenderer()) return Button::autoSizeIfNeeded();
  setMeasuredSize(childrenExtent(*this));
}

void ListRow::toggle() {
  const Ref<List> list = owner();
  if (!list) return Button::toggle();
  // The handlers of the tap may have taken the item away.
  if (index_ >= 0 && index_ < list->dataProvider().length() && list->canSelect(index_)) {
    // The row does not flip its own state but asks the list to select its index.
    list->setSelectedIndex(index_);
  }
}

void ListRow::onDispose() {
  Button::onDispose();
  data_ = {};
}

}  // namespace pelor
