/*
 * Draws one entry of the group column. The dot follows the item in commitData and the highlight
 * follows the list's selection in commitSelection, so either can change without the other. Both
 * are added only while missing and disposed when they no longer apply, so repeated commits never
 * stack them.
 */
#include "ui/activitygroup/ActivityGroupCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::activitygroup {

void ActivityGroupCell::initialize() {
  setSize(Width, Height);
  if (const auto background = Res::getPackImage("ui/main", "smallcellbg2"))
    addChild({}, background);
  name_ = add<GameLabel>({.y = 17, .width = Width}, "",
                         LabelStyle{.color = 0xE9B500, .size = 22, .align = TextAlign::Center});
}

void ActivityGroupCell::commitData() {
  const ActivityGroupDB& group = *item();
  name_->setText(group.Model ? group.Model->GroupName : "");
  if (group.canGetReward && !dot_) {
    dot_ = addChild({.x = 120, .y = 0, .width = 38, .height = 39, .touchable = false},
                    Res::getImage("hall/talent"));
  } else if (!group.canGetReward && dot_) {
    disposeAndReset(dot_);
  }
}

void ActivityGroupCell::commitSelection() {
  const auto list = owner();
  // The check for index() >= 0 keeps a cell without a place from matching a list without a
  // selection, where both numbers could be -1.
  const bool selected = list && list->selectedIndex() == index() && index() >= 0;
  if (selected && !highlight_) {
    highlight_ = addChild({.width = Width, .height = Height, .touchable = false},
                          Res::getScale9Image("ui/main", "cell_selected"));
  } else if (!selected && highlight_) {
    disposeAndReset(highlight_);
  }
}

}  // namespace pelor::ui::activitygroup
