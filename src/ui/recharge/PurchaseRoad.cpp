#include "ui/recharge/PurchaseRoad.h"

#include "assets/res/Res.h"
#include "engine/base/Strings.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Url.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetCountryConfigData.h"
#include "game/model/DataManager.h"
#include "game/services/Analyze.h"
#include "game/services/passport/PHPconnect.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/recharge/RechargeGoods.h"
#include "ui/recharge/RechargeLoading.h"
#include "ui/toolkit/common/WebPage.h"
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

}  // namespace

PurchaseRoad::PurchaseRoad(const Ref<Sprite>& host) : host_(host) {}

PurchaseRoad::~PurchaseRoad() = default;

Ref<RechargeLoading> PurchaseRoad::loadingSp() const {
  const auto shown = loadingSp_.lock();
  return shown && !shown->isDisposed() ? shown : nullptr;
}

void PurchaseRoad::purchaseAnim(int type) {
  if (const auto shown = loadingSp()) shown->dispose();
  loadingSp_.reset();
  if (type != 1) return;
  const auto host = host_.lock();
  if (!host || host->isDisposed()) return;
  loadingSp_ = host->add<RechargeLoading>();
}

void PurchaseRoad::updateCzdesc(int status) {
  if (const auto shown = loadingSp()) shown->czdescText(statusText(status));
}

void PurchaseRoad::resume() {
  const auto data = Global::dataMgr();
  if (!data || data->isCloseAnim()) return;
  purchaseAnim(1);
  updateCzdesc(data->descType());
}

bool PurchaseRoad::usesWebCheckout() const {
  const auto analyze = Global::analyze();
  const auto country =
      SheetCountryConfigData::findByPK(analyze ? analyze->channelId : "", payingByCountry);
  if (!country) return false;
  const std::string system = Analyze::facility();
  return country->Arg == 3 || (country->Arg == 1 && system == "and") ||
         (country->Arg == 2 && system == "ios");
}

void PurchaseRoad::pays(const RechargeGoods& goods) {
  Res::playSound("sound/ui/button");
  purchaseAnim(1);
  setStatus(5);
  if (usesWebCheckout()) {
    // Only a refusal takes the overlay away. A pay service that does not answer, or answers what
    // can't be read, may still be making the order: the goods stay covered with its status until
    // the window closes, as they do while the player pays on the page.
    Global::php()->PayPal(goods.id, goods.name)->callback({this, &PurchaseRoad::PayPalCallback});
    return;
  }
  // The bridge holds the road until its answer, so an answer after the screen has gone still
  // reaches the data manager.
  Global::sdkAdapter()->purchase(goods.id, goods.priceValue(),
                                 {this, [this](PurchaseResult result, const std::string& order) {
                                    payCall(static_cast<int>(result), order);
                                  }});
}

void PurchaseRoad::PayPalCallback(const Json& values) {
  const Json& code = values[0];
  if (code.isNumber() && code.toInt() == checkoutOpened) {
    // The page comes from the pay service, and the player pays on it: it opens only over
    // https, or on this machine. Without a browser no one could pay it, so the
    // goods are given back to the player at once.
    const std::string page = values[1].toString();
    if (!isPrivateWebAddress(page)) {
      Global::windowMgr()->showMsg(Lang::RechargeFaild());
      purchaseAnim(0);
      return;
    }
    WebPage::open(page, {this, [this] { purchaseAnim(0); }});
    return;
  }
  Global::windowMgr()->showMsg(Lang::RechargeFaild() +
                               "e:" + (code.isString() ? code.toString() : code.dump()));
  purchaseAnim(0);
}

void PurchaseRoad::setStatus(int status) {
  Global::dataMgr()->setDescType(status);
  updateCzdesc(status);
}

void PurchaseRoad::payCall(int result, const std::string& desc) {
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
      if (data->isCloseAnim() && loadingSp()) {
        disposeAndReset(closeLater_);
        closeLater_ = juggler().delayCall({this, [this] { purchaseAnim(0); }}, failedOrderDelay);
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

}  // namespace pelor::ui::recharge
