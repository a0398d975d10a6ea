/*
 * Prepares the item tooltip for a gem's material with a single button, and runs the caller's
 * callback when that is pressed.
 */
#include "ui/partner/GemToolPane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/items/Business.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {

void GemToolPane::show(Ref<ItemDB> item, Ref<Role> role, Callback<void()> beset) {
  beset_ = std::move(beset);
  const auto business = make<Business>(Business::EQUIP_GEM);
  business->setItem(item);
  business->setRole(role);
  business->buessButtonList() = {Lang::Beset()};
  // The moves come last, since the setters above still need the item and the role.
  setItemInfo(std::move(item), std::move(role), business);
}

Ref<GameButton> GemToolPane::button() const {
  return buttonList().empty() ? nullptr : buttonList().front();
}

void GemToolPane::buttonClick(int /*position*/) {
  // Called before the pane is removed, because disposal resets the callback.
  beset_();
  Global::windowMgr()->removePopUp(this, true);
}

void GemToolPane::onDispose() {
  beset_.reset();
  TooltipBase::onDispose();
}

}  // namespace pelor::ui::partner
