#include "ui/shop/BuyItemContent.h"

#include "assets/res/Res.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/shop/ShoopGood.h"
#include "ui/toolkit/panels/TooltipPanel.h"
#include "ui/toolkit/shops/BuyPanel.h"
#include "ui/toolkit/shops/ShopGrid.h"

namespace pelor::ui::shop {
namespace {

/// The shops' purchase in flight, from whichever tooltip sent it. It lives as long as the process;
/// the request alone keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

}  // namespace

BuyItemContent::BuyItemContent(Ref<ShoopGood> goods, int shopType, Weak<ShopGrid> grid)
    : BuyPopUp(TooltipPanel::Width, TooltipPanel::Height, &purchase()),
      goods_(std::move(goods)),
      shopType_(shopType),
      grid_(std::move(grid)) {}

BuyItemContent::~BuyItemContent() = default;

void BuyItemContent::addToStageHandler() {
  panel_ = add<BuyPanel>(Callback<void()>{this, [this] { buy(1); }});
  panel_->setItemInfo(goods_->item(), nullptr, goods_);
  startOpen();
}

std::optional<std::string> BuyItemContent::refusal(int /*count*/) const {
  if (!goods_->marketState() || goods_->marketState()->shopClose()) return Lang::Shop_Close();
  if (goods_->playerHaveCount() < goods_->price()) {
    const auto currency = SheetResourceTypeData::findByPK(goods_->currencyType());
    return (currency ? currency->Name : "") + Lang::Not_Enough();
  }
  return std::nullopt;
}

std::optional<RpcCall<WireInt>> BuyItemContent::send(int /*count*/) {
  const auto& goods = goods_->marketItem();
  if (!goods) return std::nullopt;
  return Global::rpc()->BuyMarketGoods(goods_->index, goods->ID, shopType_);
}

void BuyItemContent::bought(int /*count*/) {
  // The reply writes into the goods asked about, whatever the grid shows by then.
  const auto& goods = goods_->marketItem();
  goods->isSold = 1;
  const int currency = goods_->currencyType();
  if (currency == Enums::eResourceType_Gold) Res::playSound("sound/ui/get_glod");
  if (currency == Enums::eResourceType_Money) Res::playSound("sound/ui/get_money");
  const auto shop = grid_.lock();
  if (!shop || shop->isDisposed()) return;
  shop->stampNext(goods);
  // The grid redraws once the tooltip has gone; one that went already leaves it to us.
  if (isDisposed()) shop->redraw();
}

void BuyItemContent::onDispose() {
  panel_ = nullptr;
  BuyPopUp::onDispose();
}

}  // namespace pelor::ui::shop
