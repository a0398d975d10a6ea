/*
 * Lists the goods and leads every way of buying to one place: a tap on a cell, a purchase from the
 * reward pop-up and a pushed offer all arrive as events with a goods and end in pays, which hands
 * it to the window's road. On creation the pane fixes its height, may open the reward pop-up,
 * fills the list and only then subscribes to events.
 */
#include "ui/recharge/VipChargePane.h"

#include <ranges>

#include "assets/storage/provider/Settings.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/RechargeReward.h"
#include "ui/recharge/VipChargeCell.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

bool hasClaimedBothStateRewards(const Player& player) {
  return player.RechargeState.size() == 2 &&
         std::ranges::all_of(player.RechargeState,
                             [](const Ref<IntInt>& state) { return state && state->iVal2 == 2; });
}

// Goods 8 and 9 are sold by RechargeReward.
GoodsList listedGoods() {
  GoodsList listed;
  for (auto& goods : VipChargePane::BuyItemList()) {
    if (goods->id != 8 && goods->id != 9) listed.push_back(goods);
  }
  return listed;
}

}  // namespace

VipChargePane::VipChargePane(const Ref<PurchaseRoad>& road) : road_(road) {}

VipChargePane::~VipChargePane() = default;

void VipChargePane::onCreate() {
  Sprite::onCreate();
  height_ = paneHeight();
  offerRechargeRewards();

  const bool review = Settings::inReview();
  list_ = add<GameList>({.x = 5, .y = review ? 23.0 : 15.0, .width = Width, .height = height_});
  list_->setLayout(TiledRowsLayout{.gap = 11, .verticalAlign = Align::Start});
  list_->setSelectable(false);
  list_->on(Event::Triggered, this, &VipChargePane::onCellTriggered);
  updata(false);

  Global::dataMgr()->on(GameEvent::UPDATA_MONTH_TIME, this, &VipChargePane::onMonthTime);
  Global::activityMgr()->on(GameEvent::RechargePush, this, &VipChargePane::onPushed);
}

// Offers the pop-up only to players who have recharged before, until both rewards are claimed. Its
// purchases take the same handler as the cells.
void VipChargePane::offerRechargeRewards() {
  const auto player = Global::dataMgr()->player();
  if (player->TotalRecharge <= 0 || hasClaimedBothStateRewards(*player)) return;
  const auto rewards = make<RechargeReward>();
  rewards->on(Event::Triggered, this, &VipChargePane::onCellTriggered);
  Global::windowMgr()->popUp(rewards);
}

// A month card update ends the overlay, while a fresh pane resumes a pending purchase. Rows are
// set only once; later calls redraw the same goods, so tags and descriptions follow the new
// records.
void VipChargePane::updata(bool fromEvent) {
  if (fromEvent) {
    road_->purchaseAnim(0);
  } else {
    road_->resume();
  }
  if (list_->dataProvider().isEmpty()) {
    list_->setRows<VipChargeCell>(listedGoods());
  } else {
    list_->updateAllItems();
  }
}

void VipChargePane::onCellTriggered(Event& event) {
  // Ignores an event whose data is of another type or a null goods.
  if (const auto goods = event.data().tryAs<Ref<RechargeGoods>>(); goods && *goods) pays(*goods);
}

void VipChargePane::onPushed(Event& event) {
  onCellTriggered(event);
}

void VipChargePane::pays(const Ref<RechargeGoods>& goods) {
  road_->pays(*goods);
}

void VipChargePane::onDispose() {
  list_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::recharge
