/*
 * Turns taps on an item's tile into change events on the list that owns it. A tap on the tile and
 * a tap on the decrease button come in separately, branch on the list's mode, and meet in raise,
 * directly or by way of chooseCount. The tile changes no stock or choice itself; that is left to
 * whoever listens to the list.
 */
#include "ui/toolkit/items/ItemCell.h"

#include "engine/controls/list/List.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/items/BagManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/items/EquipDecompositionPane.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double iconScale = 0.74;

}  // namespace

ItemCell::ItemCell() = default;

ItemCell::~ItemCell() = default;

void ItemCell::initialize() {
  icon_ = add<IconBase>({.x = 5, .y = 7, .touchable = false});
  icon_->setScaleOff(iconScale);
  setSize(icon_->width() + 10, icon_->height() + 14);
}

// An argument of another type counts as none, which gives mode 0, and a tap then does nothing.
ItemCellArg ItemCell::listArg() const {
  const auto list = owner();
  return list && list->arg().is<ItemCellArg>() ? list->arg().as<ItemCellArg>() : ItemCellArg{};
}

void ItemCell::commitData() {
  icon_->setData(item());
  setSize(icon_->width() + 10, icon_->height() + 14);
  const int shown = mode();
  // The button is made once and kept when the cell is drawn again; in modes other than -1 and 3
  // its handler does nothing.
  if ((shown == -1 || shown == 3) && !decrease_) {
    decrease_ = add<GameImageButton>({.x = icon_->width() - 14, .y = 0});
    decrease_->setUrl("talent/decrease");
    decrease_->setStopPropagation(true);
    decrease_->on(Event::Triggered, this, &ItemCell::onDecrease);
  }
}

void ItemCell::TriggeredHander() {
  if (!item()) return;
  switch (mode()) {
    case 1:
      return raise(item(), index(), 0);
    case 2:
      return chooseCount(1);
    case -1:
    case 3:
      return Global::windowMgr()->toopTip(make<MonsterTooltip>(item()));
    default:
      return;
  }
}

void ItemCell::onDecrease() {
  if (!item()) return;
  if (mode() == -1) return raise(item(), index(), 0);
  if (mode() == 3) chooseCount(0);
}

// The count raised is the new total, not a difference. With one in the bag, mode 2 raises 1 and
// mode 3 raises 0; with five, the picker opens and may answer 0 to 5.
void ItemCell::chooseCount(int countForOne) {
  // The row may show another entry by the time the picker answers.
  const Ref<ItemDB> entry = item();
  // Kept with the entry for the picker's answer; the mode, though, is read only when that answer
  // is raised.
  const int place = index();
  if (Global::bagMgr()->getItemCountById(entry->Id) == 1) return raise(entry, place, countForOne);
  Global::windowMgr()->toopTip(make<EquipDecompositionPane>(
      entry,
      Callback<void(int)>(this, [this, entry, place](int count) { raise(entry, place, count); })));
}

void ItemCell::raise(const Ref<ItemDB>& entry, int place, int count) {
  if (const auto list = owner()) {
    list->dispatch(GameEvent::UPDATA_ITEM_CHANGE, ItemChange{mode(), entry, place, count});
  }
}

}  // namespace pelor
