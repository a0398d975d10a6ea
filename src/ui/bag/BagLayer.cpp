/*
 * Joins the parts of the bag window. A tab sets through `changeIndex` which type the grid lists,
 * and a tapped stack reaches the detail pane by an event on the bag manager, so the cells need not
 * know this window. Crafting opens as a pop-up of its own.
 */
#include "ui/bag/BagLayer.h"

#include "engine/base/Event.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "ui/bag/ActivityComposeItem.h"
#include "ui/bag/BagPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/items/TooltipPane.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::bag {
namespace {

constexpr Placement panePlace{.x = 8, .y = 6};
constexpr double gridX = 256;
constexpr double gridY = 62;

}  // namespace

// Runs in step with `BagItemList`: the tab at index 2 sets type 3. An entry added to one needs its
// partner at the same place in the other.
const std::vector<int> BagLayer::BagTypeIndexList{0, 1, 3, 4};

std::vector<std::string> BagLayer::BagItemList() {
  return {Lang::All(), Lang::Equipment(), Lang::Clip(), Lang::SoulStone()};
}

BagLayer::BagLayer() : GameWindows(790, 367) {}

BagLayer::~BagLayer() = default;

void BagLayer::initialize() {
  GameWindows::initialize();
  titalTabs()->setX(gridX + 10);
  // Until something is tapped, the empty parchment with its ornament.
  detail_ = add<TooltipPane>(panePlace);
  detail_->setItemInfo(nullptr);
  grid_ = add<BagPane>({.x = gridX, .y = gridY, .width = BagPane::Width, .height = 300});
  Global::bagMgr()->on(GameEvent::BAGICON_SELECTED_CHANGED, this, &BagLayer::onSelected);

  const auto craft = add<GameImageButton>({.x = 720, .y = 8});
  craft->setUrl("icon/bagcompose");
  craft->on(Event::Triggered, this, &BagLayer::openCrafting);

  // Set last, as the tabs may call `changeIndex` from here on, which needs the grid.
  titalTabs()->setDataProvider(BagItemList());
}

void BagLayer::changeIndex(int oldIndex, int nowIndex) {
  // A negative index is no tab, and the same tab again leaves the grid as it is.
  if (nowIndex < 0 || nowIndex == oldIndex) return;
  if (nowIndex >= static_cast<int>(BagTypeIndexList.size())) return;
  grid_->setType(BagTypeIndexList[nowIndex]);
}

void BagLayer::onSelected(const Event& event) {
  const auto item = event.data().as<Ref<ItemDB>>();
  // A stack whose row the sheet lacks has nothing to show.
  if (!item || !item->Model) return;
  detail_->setItemInfo(item);
}

void BagLayer::openCrafting() {
  Global::windowMgr()->popUp(make<ActivityComposeItem>());
}

void BagLayer::close() {
  // With an int in the window's data, closing opens the window of that number, and the base's
  // `close` is not called here.
  if (data().is<int>()) {
    Global::windowMgr()->open(data().as<int>());
    return;
  }
  GameWindows::close();
}

}  // namespace pelor::ui::bag
