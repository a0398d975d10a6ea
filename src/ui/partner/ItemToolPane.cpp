/*
 * Prepares an item tooltip with one labelled button and passes each press on to the owner's
 * callback.
 */
#include "ui/partner/ItemToolPane.h"

#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/items/Business.h"

namespace pelor::ui::partner {

void ItemToolPane::show(Ref<ItemDB> item, Ref<Role> role, std::string label) {
  const auto business = make<Business>(Business::COMPOSE_ITEM);
  business->setItem(item);
  business->setRole(role);
  business->buessButtonList() = {std::move(label)};
  setItemInfo(std::move(item), std::move(role), business);
}

Ref<GameButton> ItemToolPane::button() const {
  return buttonList().empty() ? nullptr : buttonList().front();
}

void ItemToolPane::buttonClick(int /*position*/) {
  // The pane does not remove itself here, so closing it is left to the owner. The position is
  // ignored, as only one label was supplied.
  onButton();
}

void ItemToolPane::onDispose() {
  onButton.reset();
  TooltipBase::onDispose();
}

}  // namespace pelor::ui::partner
