/*
 * Listens for bag updates and shows the item again when the changed stack has the same id; updates
 * for other items, or while the panel is empty, are ignored.
 */
#include "ui/toolkit/items/TooltipPane.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/items/Business.h"

namespace pelor {

void TooltipPane::onCreate() {
  TooltipBase::onCreate();
  Global::bagMgr()->on(GameEvent::EQUIPUPDATE, this, &TooltipPane::onBagChanged);
}

void TooltipPane::onBagChanged(const Event& event) {
  const auto stack = event.data().as<Ref<ItemDB>>();
  if (item() && item()->Id == stack->Id) setItemInfo(stack);
}

}  // namespace pelor
