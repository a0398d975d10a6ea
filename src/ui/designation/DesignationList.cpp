/*
 * Runs two tabs with a single list that moves under whichever tab is selected. A tab change
 * reaches changeIndex, which refills the list through fill; fill and the list's own change event
 * both end in onRowSelected, the one place that updates chosen_ and dispatches Select. A choice
 * made before a listener is attached has to be read from chosen().
 */
#include "ui/designation/DesignationList.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/Lang.h"
#include "ui/designation/DesignationCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::designation {

DesignationList::DesignationList() = default;

DesignationList::~DesignationList() = default;

void DesignationList::onCreate() {
  GameTabBar::onCreate();
  setDirection(Direction::Vertical);
  setDistributeTabSizes(false);
  setGap(4);
  setTabFactory({this, [] {
                   const auto tab = make<GameButton>();
                   tab->setWidth(TabWidth);
                   tab->setSound("tab_bar");
                   return Ref<Button>(tab);
                 }});
  setDataProvider(std::vector<std::string>{Lang::DesignationTitle2(), Lang::DesignationTitle3()});
}

std::vector<Ref<DisplayObject>> DesignationList::arrangedChildren() const {
  std::vector<Ref<DisplayObject>> arranged;
  const auto& buttons = tabs();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    arranged.push_back(buttons[i]);
    // With tab 0 shown the order is tab, list, tab; with tab 1 shown the list comes last.
    if (list_ && static_cast<int>(i) == shownTab_) arranged.push_back(list_);
  }
  return arranged;
}

void DesignationList::changeIndex(int oldIndex, int nowIndex) {
  GameTabBar::changeIndex(oldIndex, nowIndex);
  if (nowIndex < 0 || nowIndex == shownTab_) return;
  if (!list_) {
    list_ = add<GameList>({.width = TabWidth + 30, .height = ListHeight});
    list_->setLayout(VerticalLayout{.gap = -5});
    list_->on(Event::Change, this, &DesignationList::onRowSelected);
  }
  shownTab_ = nowIndex;
  // Tabs count from 0 and kinds from 1, so the second tab lists kind 2.
  fill(nowIndex + 1);
  markInvalid(Invalid::Layout);
}

void DesignationList::fill(int kind) {
  std::vector<Row<SheetDesignationData>> rows;
  for (const auto row : SheetDesignationData::findByUrlType(kind)) rows.push_back(row);
  list_->setRows<DesignationCell>(rows);
  // Stays -1 when the earlier choice belongs to the other kind, which leaves no row selected and
  // chosen_ untouched.
  int index = -1;
  if (!chosen_) {
    index = rows.empty() ? -1 : 0;
  } else {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] == chosen_) index = static_cast<int>(i);
    }
  }
  list_->setSelectedIndex(index);
  // Harmless if the list has already reported this selection, since onRowSelected drops a row
  // equal to chosen_.
  onRowSelected();
}

void DesignationList::onRowSelected() {
  const auto row = list_->selected<Row<SheetDesignationData>>();
  if (!row || row == chosen_) return;
  chosen_ = row;
  dispatch(Select, Value(row));
}

}  // namespace pelor::ui::designation
