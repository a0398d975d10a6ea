/*
 * Links buttons so that selecting one deselects the rest; taps go through requestIndex and its
 * gate, while setSelectedIndex skips the gate.
 */
#include "engine/controls/button/ToggleGroup.h"

#include <utility>

#include "engine/controls/button/Button.h"

namespace pelor {

void ToggleGroup::addItem(const Ref<Button>& button) {
  const int index = static_cast<int>(items_.size());
  items_.push_back(button);
  button->setToggle(false);
  button->setSelected(index == selectedIndex_);
  button->on(Event::Triggered, this, [this, index] { requestIndex(index); });
}

void ToggleGroup::removeAllItems() {
  // The list is emptied before the listeners come off; selectedIndex_ stays, and addItem applies
  // it to new buttons.
  for (const auto& button : std::exchange(items_, {})) button->off(this);
}

void ToggleGroup::setSelectedIndex(int index) {
  if (std::exchange(selectedIndex_, index) == index) return;
  for (int i = 0; i < std::ssize(items_); ++i) items_[i]->setSelected(i == selectedIndex_);
  dispatch(Event::Change);
}

void ToggleGroup::requestIndex(int index) {
  // The gate or a Change listener may release the group during the call.
  const Ref<ToggleGroup> self = this;
  if (gate_.isLive() && !gate_(selectedIndex_, index)) return;
  setSelectedIndex(index);
}

void ToggleGroup::onDispose() {
  removeAllItems();
  gate_.reset();
  EventDispatcher::onDispose();
}

}  // namespace pelor
