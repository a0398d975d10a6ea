/*
 * Draws one row of the tempering list: icon, name and a tick for a picked unit. The row keeps no
 * selection of its own; commitData() asks the model that the list carries as its argument, so a
 * change of choice shows once the row is committed again.
 */
#include "ui/equip/PlayerEquipEatCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::equip {
namespace {

constexpr double iconScale = 0.6;

}  // namespace

PlayerEquipEatCell::PlayerEquipEatCell() = default;

PlayerEquipEatCell::~PlayerEquipEatCell() = default;

void PlayerEquipEatCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "allocate_bg"));
  icon_ = add<IconBase>({.x = 10, .touchable = false});
  icon_->setScaleOff(iconScale);
  icon_->hideCount();
  // Set after the scale, because the centring reads the icon's height.
  icon_->setY((Height - icon_->height()) / 2);
  name_ = add<GameLabel>({.x = 64, .y = 12, .width = 96, .touchable = false}, "",
                         LabelStyle{.size = 15, .wrap = true});
  mark_ = addChild({.x = Width - 46, .y = 12, .visible = false, .touchable = false},
                   Res::getImage("roleIcon/enabled_icon"));
}

// An entry that is null, or whose item lacks a model, blanks the icon and the name, so a row that
// is given new data keeps nothing of the old.
void PlayerEquipEatCell::commitData() {
  const auto& entry = item();
  const auto stack = entry ? entry->item : nullptr;
  const bool known = stack && stack->Model;
  icon_->setData(known ? stack : nullptr);
  name_->setText(known ? stack->name() : "");
  const auto list = owner();
  const auto business = list ? list->arg().valueOr(Ref<PlayerEquipItemBussiness>()) : nullptr;
  if (mark_) mark_->setVisible(business && entry && business->checkSelectItem(entry));
}

// False as well before initialize() has made the mark.
bool PlayerEquipEatCell::isMarked() const {
  return mark_ && mark_->visible();
}

}  // namespace pelor::ui::equip
