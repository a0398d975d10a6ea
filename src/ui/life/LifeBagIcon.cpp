/*
 * Draws one cell of a stone list as an icon with a selection frame over it. initialize builds both
 * parts once, and the commit methods then only update them when the item or the selection changes.
 */
#include "ui/life/LifeBagIcon.h"

#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/items/LifeManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/life/EquipLife.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeStones.h"
#include "ui/toolkit/life/LifeToopTipBase.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {

void LifeBagIcon::initialize() {
  setSize(Side, Side);
  icon_ = add<LifeIcon>({.x = 2, .y = 2, .touchable = false});
  icon_->setScaleOff(0.9);
  frame_ = addChild({.width = Side, .height = Side, .touchable = false},
                    Common::gameImage("images/bag_selectItem"));
  // Hidden until commitSelection finds the cell selected.
  frame_->setVisible(false);
}

void LifeBagIcon::commitData() {
  icon_->setData(item());
  // The size is read after setData, since it may change with the item. An icon 10 narrower than
  // the cell is placed at x 5.
  icon_->setPosition((Side - icon_->width()) / 2, (Side - icon_->height()) / 2);
}

void LifeBagIcon::commitSelection() {
  frame_->setVisible(isSelected());
}

}  // namespace pelor::ui::life
