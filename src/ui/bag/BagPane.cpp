/*
 * Fills the grid from the bag manager and follows it through two of its events. `load` fetches and
 * sorts the stacks into `shown_`; `setType` hands them over as a new data provider, while a bag
 * change rewrites the existing one. A selection is heard from the manager too, so one that the
 * pane itself announces comes back through `onSelected`.
 */
#include "ui/bag/BagPane.h"

#include "engine/base/Event.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "ui/bag/BagIcon.h"
#include "ui/bag/BagOrder.h"

namespace pelor::ui::bag {

void BagPane::onCreate() {
  GameList::onCreate();
  setLayout(TiledRowsLayout{.horizontalGap = 0, .verticalGap = 0});
  setSelectable(false);
  setItemRendererType<BagIcon>();
  // Before any cell: a cell reads the selection when it hears of it.
  const auto bag = Global::bagMgr();
  bag->on(GameEvent::BAGICON_SELECTED_CHANGED, this, &BagPane::onSelected);
  bag->on(GameEvent::EQUIPUPDATE, this, &BagPane::onBagChanged);
}

void BagPane::setType(int type) {
  type_ = type;
  load();
  setDataProvider(shown_);
}

void BagPane::load() {
  shown_ = Global::bagMgr()->getItemListByType(type_);
  sortForBag(shown_);
}

void BagPane::onBagChanged(const Event& event) {
  const auto stack = event.data().as<Ref<ItemDB>>();
  if (!stack || type_ < 0) return;
  // A stack without a sheet row can't be matched to a type, so it refreshes just the tab for all
  // items.
  if (type_ != 0 && !(stack->Model && stack->Model->Type == type_)) return;
  // The grid stays where the player has scrolled it.
  load();
  dataProvider().assign(shown_);
  if (stack->Num <= 0 && !shown_.empty())
    Global::bagMgr()->dispatch(GameEvent::BAGICON_SELECTED_CHANGED, Value(shown_.front()));
}

void BagPane::onSelected(const Event& event) {
  item_ = event.data().as<Ref<ItemDB>>();
}

}  // namespace pelor::ui::bag
