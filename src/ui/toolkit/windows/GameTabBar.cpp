/*
 * Passes tab changes on to an owner held weakly, and puts badges on the tabs that the owner
 * reports. Badges are rebuilt while drawing, after the base class has drawn the tabs, and only
 * when their flag was set.
 */
#include "ui/toolkit/windows/GameTabBar.h"

#include "ui/toolkit/buttons/GameButton.h"

namespace pelor {

bool GameTabBar::checkIndex(int oldIndex, int nowIndex) {
  const auto owner = owner_.lock();
  // Without a living owner every change is allowed.
  return !owner || owner->checkIndex(oldIndex, nowIndex);
}

void GameTabBar::changeIndex(int oldIndex, int nowIndex) {
  if (const auto owner = owner_.lock()) owner->changeIndex(oldIndex, nowIndex);
  if (oldIndex == nowIndex) return;
  raise(nowIndex);
  // The tab now selected loses its badge at once; the one just left can get one only at the next
  // refresh.
  if (auto icon = errorIcons_.extract(nowIndex)) icon.mapped()->dispose();
}

Ref<Button> GameTabBar::createTab() {
  const auto tab = make<GameButton>();
  tab->setSound("tab_bar");
  tab->setPaddingTop(3);
  return tab;
}

void GameTabBar::draw() {
  TabBar::draw();
  raise(selectedIndex());
  if (isInvalid(INVALIDATION_FLAG_ERRORICON)) refreshErrorIcons();
}

/// Where tabs overlap, the selected one lies on top.
void GameTabBar::raise(int index) {
  if (index >= 0 && index < std::ssize(tabs())) addChild(tabs()[index]);
}

void GameTabBar::refreshErrorIcons() {
  for (const auto& [index, icon] : std::exchange(errorIcons_, {})) icon->dispose();
  const auto owner = owner_.lock();
  for (int index = 0; owner && index < std::ssize(tabs()); ++index) {
    if (index == selectedIndex() || !owner->checkError(index)) continue;
    const Ref<DisplayObject> icon = owner->getDisplay(index);
    if (!icon) continue;
    const Ref<Button> tab = tabs()[index];
    // Laid out first, since the badge is centred by the tab's width: a tab of 100 and an icon of
    // 20 give x = 40.
    tab->validate();
    errorIcons_[index] = tab->addChild({.x = (tab->width() - icon->width()) / 2, .y = -10}, icon);
  }
}

}  // namespace pelor
