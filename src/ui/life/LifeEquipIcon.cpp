/*
 * Keeps one slot in step with its hero by reading the worn stone afresh on each refresh. The stone
 * is held as the base icon's data, and a tap passes it on with the slot number.
 */
#include "ui/life/LifeEquipIcon.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/items/LifeManager.h"
#include "game/records/LifeDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/icons/LifeIcon.h"

namespace pelor::ui::life {

LifeEquipIcon::LifeEquipIcon(int index) : TriggeredIcon(make<LifeIcon>()), index_(index) {
  arg = index;
}

void LifeEquipIcon::onCreate() {
  TriggeredIcon::onCreate();
  Global::lifeMgr()->on(GameEvent::UPDATE_LIFE, this, &LifeEquipIcon::refresh);
}

void LifeEquipIcon::setRole(Ref<Role> role) {
  role_ = std::move(role);
  refresh();
}

Ref<LifeDB> LifeEquipIcon::life() const {
  return refCast<LifeDB>(data());
}

void LifeEquipIcon::refresh() {
  // Both marks go before the early return below, so a filled slot keeps none and repeated
  // refreshes never stack them.
  disposeAndReset(plus_);
  disposeAndReset(label_);
  // The public setData ignores what it gets, so the result is stored through the base class's
  // version by name.
  const auto worn = role_ ? role_->foundLifeByIndex(index_) : nullptr;
  // A worn stone shows even if its level cannot be read, so that it can be taken off.
  TriggeredIcon::setData(worn);
  if (!role_ || worn || !Global::lifeMgr()->checkBagHaveLifeByindex(index_)) return;
  plus_ =
      addChild({.x = width() - 16, .y = -4, .touchable = false}, Res::getImage("icon/add_green"));
  label_ = addChild({.y = height() - 16, .touchable = false}, Res::getImage("icon/can_equip"));
}

void LifeEquipIcon::triggeredHander() {
  slotTapped(index_, life());
}

void LifeEquipIcon::onDispose() {
  slotTapped.reset();
  TriggeredIcon::onDispose();
}

}  // namespace pelor::ui::life
