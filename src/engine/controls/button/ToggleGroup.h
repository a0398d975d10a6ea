#pragma once

#include <vector>

#include "engine/base/EventDispatcher.h"

namespace pelor {

class Button;

/// Keeps one of several buttons selected: the one last tapped.
///
/// Events: `Change`, after the selection has moved.
class ToggleGroup : public EventDispatcher {
 public:
  /// The group selects the button when it is tapped; the button itself stops being a toggle.
  void addItem(const Ref<Button>& button);
  /// Lets go of the buttons, and keeps the selected index for the next ones.
  void removeAllItems();
  const std::vector<Ref<Button>>& items() const { return items_; }

  /// -1 for none; 0 at first.
  int selectedIndex() const { return selectedIndex_; }
  /// Selects without asking anyone.
  void setSelectedIndex(int index);

  /// Does what a tap does: asks the gate, and selects if it agrees.
  void requestIndex(int index);
  /// The gate gets the old and the new index, which are equal for a tap on the selected button. It
  /// vetoes by answering false.
  void setGate(Callback<bool(int, int)> gate) { gate_ = std::move(gate); }

 protected:
  void onDispose() override;

 private:
  std::vector<Ref<Button>> items_;
  Callback<bool(int, int)> gate_;
  int selectedIndex_ = 0;
};

}  // namespace pelor
