#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/Items.h"
#include "engine/controls/button/Button.h"

namespace pelor {

class ToggleGroup;

/// The item of a tab that has icons.
struct TabItem {
  std::string label{};
  Button::Pictures icons{};
};

/// A row or a column of buttons, one for each item, of which one is selected.
///
/// A change of tab, by a tap or from code, is first put to `checkIndex`, then told to
/// `changeIndex`, and then made. A tap on the selected tab takes the first two steps, with equal
/// indices.
///
/// Events: `Change`, after the selection has moved.
class TabBar : public Control {
 public:
  enum class Direction { Horizontal, Vertical };

  /// The style name of the tabs.
  static constexpr std::string_view tabStyle = "tab";

  /// Takes texts, `TabItem`s, or anything that the label function understands. Selects the first
  /// tab, or -1 if there is none, and at once calls `changeIndex(-1, that)` without asking.
  void setDataProvider(std::vector<Value> items);
  template <std::ranges::input_range Items>
  void setDataProvider(const Items& items) {
    setDataProvider(toValues(items));
  }
  const std::vector<Value>& dataProvider() const { return items_; }

  void setLabelFunction(Callback<std::string(const Value&)> labelFunction);
  /// Makes the buttons, in place of `createTab`.
  void setTabFactory(Callback<Ref<Button>()> factory);

  void setDirection(Direction direction) { change(direction_, direction, Invalid::Layout); }
  void setGap(double gap) { change(gap_, gap, Invalid::Layout); }
  /// On at first: the tabs share the bar's size equally or, where it has none, are all as large as
  /// the largest. Off, each keeps its own size.
  void setDistributeTabSizes(bool distribute) { change(distribute_, distribute, Invalid::Layout); }

  /// Setting it asks for a change, which is tried at the next `draw`; until then it reads back as
  /// asked. An index that has no tab is ignored.
  int selectedIndex() const;
  void setSelectedIndex(int index);
  /// Absent without a selection.
  Value selectedItem() const;
  template <class T>
  ItemOf<T> selected() const {
    return itemAs<T>(selectedItem());
  }

  /// The buttons in the order of the items, as of the last `draw`.
  const std::vector<Ref<Button>>& tabs() const;
  void setEnabled(bool enabled) override;

  /// False vetoes the change.
  virtual bool checkIndex(int /*oldIndex*/, int /*nowIndex*/) { return true; }
  virtual void changeIndex(int /*oldIndex*/, int /*nowIndex*/) {}

 protected:
  virtual Ref<Button> createTab();
  /// Builds the tabs anew; runs when the items or the way to show them have changed.
  virtual void refreshTabs();
  /// Tries the change that was asked for; runs when the items or the selection have changed.
  virtual void commitSelection();
  /// What is laid out, in order: the tabs, between which a subclass may put children of its own.
  virtual std::vector<Ref<DisplayObject>> arrangedChildren() const;

  void onCreate() override;
  void draw() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  struct SetSize {
    std::optional<double> width;
    std::optional<double> height;
  };

  bool passChange(int oldIndex, int nowIndex);
  void setUpTab(Button& tab, const Value& item) const;
  void distributeTabs();
  void arrange();

  std::vector<Value> items_;
  Ref<ToggleGroup> group_;
  /// The size that each tab came with, before the bar gave it one.
  std::vector<SetSize> ownSizes_;
  Callback<std::string(const Value&)> labelFunction_;
  Callback<Ref<Button>()> tabFactory_;
  std::optional<int> requestedIndex_;
  Direction direction_ = Direction::Horizontal;
  double gap_ = 0;
  bool distribute_ = true;
};

}  // namespace pelor
