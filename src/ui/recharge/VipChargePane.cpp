#include "ui/recharge/VipChargePane.h"

#include <ranges>

#include "assets/res/Res.h"
#include "assets/storage/provider/Settings.h"
#include "engine/base/Strings.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Json.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetCountryConfigData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/services/Analyze.h"
#include "game/services/passport/PHPconnect.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/recharge/RechargeLoading.h"
#include "ui/recharge/RechargeReward.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/recharge/VipChargeCell.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

constexpr int checkoutOpened = 100;
constexpr int payingByCountry = 1;
constexpr double failedOrderDelay = 2;

/// The status lines of the overlay.
std::string statusText(int status) {
  switch (status) {
    case 1:
      return Lang::RechargeIng();
    case 2:
      return Lang::CreateOrderFailed();
    case 4:
      return Lang::BuyIng();
    case 5:
      return Lang::CreateOrder();
    default:
      return "";
  }
}

bool hasClaimedBothStateRewards(const Player& player) {
  return player.RechargeState.size() == 2 &&
         std::ranges::all_of(player.RechargeState,
                             [](const Ref<IntInt>& state) { return state && state->iVal2 == 2; });
}

GoodsList listedGoods() {
  GoodsList listed;
  for (auto& goods : VipChargePane::BuyItemList()) {
    if (goods->id != 8 && goods->id != 9) listed.push_back(goods);
  }
  return listed;
}

}  // namespace

void VipChargePane::purchaseAnim(int type) {
  if (type == 1) {
    if (const auto activities = Global::activityMgr())
      activities->dispatch(GameEvent::RechargeLoading);
    return;
  }
  if (const auto overlay = VIPLayer::loadingSp.lock()) overlay->dispose();
  VIPLayer::loadingSp.reset();
}

void VipChargePane::updateCzdesc(int status) {
  if (const auto overlay = VIPLayer::loadingSp.lock()) overlay->czdescText(statusText(status));
}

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

void VipChargePane::offerRechargeRewards() {
  const auto player = Global::dataMgr()->player();
  if (player->TotalRecharge <= 0 || hasClaimedBothStateRewards(*player)) return;
  const auto rewards = make<RechargeReward>();
  rewards->on(Event::Triggered, this, &VipChargePane::onCellTriggered);
  Global::windowMgr()->popUp(rewards);
}

void VipChargePane::updata(bool fromEvent) {
  if (fromEvent) {
    payCall(3);
  } else if (!Global::dataMgr()->isCloseAnim()) {
    purchaseAnim(1);
    updateCzdesc(Global::dataMgr()->descType());
  }
  if (list_->dataProvider().isEmpty()) {
    list_->setRows<VipChargeCell>(listedGoods());
  } else {
    list_->updateAllItems();
  }
}

void VipChargePane::onCellTriggered(Event& event) {
  if (const auto goods = event.data().tryAs<Ref<RechargeGoods>>(); goods && *goods) pays(*goods);
}

void VipChargePane::onPushed(Event& event) {
  onCellTriggered(event);
}

bool VipChargePane::usesWebCheckout() const {
  const auto analyze = Global::analyze();
  const auto country =
      SheetCountryConfigData::findByPK(analyze ? analyze->channelId : "", payingByCountry);
  if (!country) return false;
  const std::string system = Analyze::facility();
  return country->Arg == 3 || (country->Arg == 1 && system == "and") ||
         (country->Arg == 2 && system == "ios");
}

void VipChargePane::pays(const Ref<RechargeGoods>& goods) {
  Res::playSound("sound/ui/button");
  purchaseAnim(1);
  setStatus(5);
  if (usesWebCheckout()) {
    const auto call = Global::php()->PayPal(goods->id, goods->name);
    // Whatever the answer, the overlay goes; an opened checkout brings it back.
    call->on(Event::Complete, this, [] { purchaseAnim(0); });
    call->callback({this, &VipChargePane::PayPalCallback});
    return;
  }
  Global::sdkAdapter()->purchase(goods->id, goods->priceValue(),
                                 {this, [this](PurchaseResult result, const std::string& order) {
                                    payCall(static_cast<int>(result), order);
                                  }});
}

void VipChargePane::PayPalCallback(const Json& values) {
  const Json& code = values[0];
  if (code.isNumber() && code.toInt() == checkoutOpened) {
    // The page comes from the pay service; only a web address leaves the client. Without a
    // browser no one could pay it, so the goods are given back to the player at once.
    if (!Application::current().openInBrowser(values[1].toString(),
                                              {this, &VipChargePane::onBrowserFailed})) {
      Global::windowMgr()->showMsg(Lang::RechargeFaild());
      return;
    }
    purchaseAnim(1);
    updateCzdesc(5);
    return;
  }
  Global::windowMgr()->showMsg(Lang::RechargeFaild() +
                               "e:" + (code.isString() ? code.toString() : code.dump()));
}

void VipChargePane::onBrowserFailed() {
  Global::windowMgr()->showMsg(Lang::BrowserNotOpened());
  purchaseAnim(0);
}

void VipChargePane::setStatus(int status) {
  Global::dataMgr()->setDescType(status);
  updateCzdesc(status);
}

void VipChargePane::payCall(int result, const std::string& desc) {
  const auto data = Global::dataMgr();
  if (!data) return;
  switch (result) {
    case 1:
      data->addOrderId(desc);
      return setStatus(4);
    case 2:
    case 6:
      return setStatus(1);
    case 3:
      return purchaseAnim(0);
    case 4:
      data->addOrderId(desc);
      currentOrder_ = desc;
      return;
    case 5:
      if (data->isCloseAnim() && !isDisposed()) {
        disposeAndReset(closeLater_);
        closeLater_ = juggler().delayCall({this, [] { purchaseAnim(0); }}, failedOrderDelay);
      }
      return setStatus(2);
    case 7:
      if (!currentOrder_.empty()) data->removeOrder(std::exchange(currentOrder_, {}));
      data->saveNativeProId("");
      Global::windowMgr()->showMsg(Lang::RechargeFaild());
      return purchaseAnim(0);
    case 8: {
      const auto parts = split(desc, "#");
      if (parts.size() >= 2) data->updateNativeToOrderId(parts[0], parts[1]);
      return setStatus(1);
    }
    case 9:
      data->saveNativeProId(desc);
      return setStatus(4);
    case 10:
      data->saveNativeProId("");
      data->removeOrder(desc);
      return purchaseAnim(0);
    case 11:
      purchaseAnim(0);
      data->setDescType(2);
      return;
    default:
      return;
  }
}

void VipChargePane::onDispose() {
  closeLater_ = nullptr;
  list_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::recharge
