#include "ui/discountshop/DiscountBuyContent.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/DataManager.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/discountshop/DiscountDate.h"
#include "ui/toolkit/panels/TooltipPanel.h"
#include "ui/toolkit/shops/BuyPanel.h"
#include "ui/toolkit/shops/ShopGrid.h"

namespace pelor::ui::discountshop {
namespace {

/// The discount shop's purchase in flight, from whichever pop-up sent it. It lives as long as the
/// process; the request alone keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

}  // namespace

DiscountBuyContent::DiscountBuyContent(Ref<DiscountDate> goods, Weak<ShopGrid> grid)
    : BuyPopUp(TooltipPanel::Width, TooltipPanel::Height, &purchase()),
      goods_(std::move(goods)),
      grid_(std::move(grid)) {}

DiscountBuyContent::~DiscountBuyContent() = default;

void DiscountBuyContent::addToStageHandler() {
  panel_ = add<BuyPanel>(Callback<void()>{this, [this] { buy(1); }});
  panel_->setItemInfo(goods_->item(), nullptr, goods_);
  startOpen();
}

std::optional<std::string> DiscountBuyContent::refusal(int /*count*/) const {
  if (Global::discountMgr()->shopClose()) return Lang::Shop_Close();
  if (!goods_->isDiscountOpenState()) return Lang::DiscountShopIsNotOpen();
  if (goods_->playerHaveCount() < goods_->price()) {
    const auto gold = SheetResourceTypeData::findByPK(Enums::eResourceType_Gold);
    return (gold ? gold->Name : "") + Lang::Not_Enough();
  }
  return std::nullopt;
}

std::optional<RpcCall<WireInt>> DiscountBuyContent::send(int /*count*/) {
  const auto& offer = goods_->offer();
  if (!offer) return std::nullopt;
  // What the reply marks is what was asked for, whatever shows by then.
  askedRate_ = goods_->discount();
  askedIndex_ = goods_->index;
  return Global::rpc()->BuyDiscountShopGoods(askedIndex_, offer->ItemId, askedRate_);
}

void DiscountBuyContent::bought(int /*count*/) {
  auto pair = make<IntInt>();
  pair->iVal1 = askedRate_;
  pair->iVal2 = askedIndex_;
  Global::dataMgr()->player()->DiscountShopItemList.push_back(pair);
  const auto shop = grid_.lock();
  if (!shop) return;
  shop->stampNext(goods_->offer());
  // Closed beside it already: the grid redrew then, and draws the stamp now.
  if (isDisposed()) shop->redraw();
}

void DiscountBuyContent::onDispose() {
  panel_ = nullptr;
  BuyPopUp::onDispose();
}

}  // namespace pelor::ui::discountshop
