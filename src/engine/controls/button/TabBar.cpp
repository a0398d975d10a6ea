/*
 * Turns a list of items into buttons and leaves the record of which one is selected to a
 * ToggleGroup. Changes to items or layout mark the bar invalid, and the next draw rebuilds the
 * tabs, tries the pending index, then sizes and places them, in that order. A tap and a committed
 * request both pass the group's gate into passChange, where checkIndex may veto them.
 * setDataProvider goes around the gate and moves the group directly.
 */
#include "engine/controls/button/TabBar.h"

#include <algorithm>
#include <utility>

#include "engine/controls/button/ToggleGroup.h"

namespace pelor {

void TabBar::setDataProvider(std::vector<Value> items) {
  // Listeners and changeIndex run below and may drop the last other reference to the bar.
  const Ref<TabBar> self = this;
  items_ = std::move(items);
  requestedIndex_.reset();
  markInvalid(Invalid::Data);
  group_->setSelectedIndex(items_.empty() ? -1 : 0);
  // Runs even if the group already stood at 0 and so sent no Change. The old tabs stay until the
  // next draw.
  changeIndex(-1, selectedIndex());
}

void TabBar::setLabelFunction(Callback<std::string(const Value&)> labelFunction) {
  change(labelFunction_, std::move(labelFunction), Invalid::Data);
}

void TabBar::setTabFactory(Callback<Ref<Button>()> factory) {
  change(tabFactory_, std::move(factory), Invalid::Data);
}

int TabBar::selectedIndex() const {
  return requestedIndex_.value_or(group_->selectedIndex());
}

void TabBar::setSelectedIndex(int index) {
  if (index < 0 || index >= std::ssize(items_)) return;
  change(requestedIndex_, index, Invalid::Selected);
}

Value TabBar::selectedItem() const {
  const int index = selectedIndex();
  return index >= 0 && index < std::ssize(items_) ? items_[index] : Value();
}

const std::vector<Ref<Button>>& TabBar::tabs() const {
  return group_->items();
}

void TabBar::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  for (const auto& tab : tabs()) tab->setEnabled(enabled);
}

Ref<Button> TabBar::createTab() {
  return make<Button>();
}

void TabBar::refreshTabs() {
  for (const auto& tab : std::vector(tabs())) {
    // The icons belong to the items, which may be shown again.
    tab->setIcons({});
    tab->validate();
    tab->dispose();
  }
  group_->removeAllItems();
  ownSizes_.clear();

  // A copy, because the factory and the label function may set new items during the loop.
  for (const Value& item : std::vector(items_)) {
    const Ref<Button> tab = tabFactory_.isLive() ? tabFactory_() : createTab();
    tab->setStyleName(tabStyle);
    if (!isEnabled()) tab->setEnabled(false);
    setUpTab(*tab, item);
    // Read before distributeTabs calls setSize, which would replace the tab's own explicit size.
    // Entry i belongs to tab i.
    ownSizes_.push_back({tab->explicitWidth(), tab->explicitHeight()});
    group_->addItem(tab);
    addChild(tab);
  }
}

void TabBar::commitSelection() {
  // Cleared before the attempt, so that after a veto selectedIndex reads the group's index again.
  // A request for the current index is dropped without asking the gate, unlike a tap.
  const std::optional<int> requested = std::exchange(requestedIndex_, std::nullopt);
  if (requested && *requested != group_->selectedIndex()) group_->requestIndex(*requested);
}

std::vector<Ref<DisplayObject>> TabBar::arrangedChildren() const {
  return {tabs().begin(), tabs().end()};
}

void TabBar::onCreate() {
  Control::onCreate();
  group_ = make<ToggleGroup>();
  // The group starts at 0. Moving it to -1 before the listener below is added keeps the bar from
  // sending a Change.
  group_->setSelectedIndex(-1);
  group_->setGate({this, &TabBar::passChange});
  group_->on(Event::Change, this, [this] { dispatch(Event::Change); });
}

void TabBar::draw() {
  if (isInvalid(Invalid::Data)) refreshTabs();
  if (isInvalid(Invalid::Data) || isInvalid(Invalid::Selected)) commitSelection();
  if (distribute_) distributeTabs();
  arrange();
}

void TabBar::onAddedToStage() {
  Control::onAddedToStage();
  // The theme is about to style any tabs that were built off the stage.
  markInvalid(Invalid::Layout);
}

void TabBar::onDispose() {
  group_->dispose();
  items_.clear();
  labelFunction_.reset();
  tabFactory_.reset();
  Control::onDispose();
}

bool TabBar::passChange(int oldIndex, int nowIndex) {
  if (!checkIndex(oldIndex, nowIndex)) return false;
  // Comes before changeIndex, so that an index asked for in there survives. A vetoed tap leaves a
  // pending request standing.
  requestedIndex_.reset();
  changeIndex(oldIndex, nowIndex);
  return true;
}

void TabBar::setUpTab(Button& tab, const Value& item) const {
  const std::optional<TabItem> described = item.tryAs<TabItem>();
  if (described) tab.setIcons(described->icons);

  if (item.isAbsent()) return;
  if (labelFunction_.isLive()) {
    tab.setLabel(labelFunction_(item));
  } else if (const auto number = item.tryAs<std::int64_t>()) {
    tab.setLabel(std::to_string(*number));
  } else {
    tab.setLabel(described ? described->label : item.as<std::string>());
  }
}

void TabBar::distributeTabs() {
  Size each;
  for (std::size_t i = 0; i < tabs().size(); ++i) {
    tabs()[i]->validate();
    const Size natural = tabs()[i]->naturalSize();
    each.width = std::max(each.width, ownSizes_[i].width.value_or(natural.width));
    each.height = std::max(each.height, ownSizes_[i].height.value_or(natural.height));
  }

  const auto count = static_cast<double>(tabs().size());
  // Solves n * tab + (n - 1) * gap = length for one tab: a length of 320 with 3 tabs and a gap of
  // 10 gives 330 / 3 - 10 = 100. Without tabs the division by zero yields a value that no tab
  // receives.
  const auto share = [&](double length) { return (length + gap_) / count - gap_; };
  const bool vertical = direction_ == Direction::Vertical;
  if (explicitWidth()) each.width = vertical ? width() : share(width());
  if (explicitHeight()) each.height = vertical ? share(height()) : height();
  for (const auto& tab : tabs()) tab->setSize(each.width, each.height);
}

void TabBar::arrange() {
  const bool vertical = direction_ == Direction::Vertical;
  double offset = 0;
  Size extent;
  for (const auto& child : arrangedChildren()) {
    validateIfControl(child);
    child->setPosition(vertical ? Point{0, offset} : Point{offset, 0});
    offset += (vertical ? child->height() : child->width()) + gap_;
    // Taken from the child's far edge, since offset already includes a gap after the last child.
    extent = {std::max(extent.width, child->x() + child->width()),
              std::max(extent.height, child->y() + child->height())};
  }
  setMeasuredSize(extent);
}

}  // namespace pelor
