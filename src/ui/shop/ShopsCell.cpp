/*
 * Shows one market record in a cell of the shop grid and opens the purchase tooltip on a tap. Each
 * commit loads the cell's single `ShoopGood` with the shop's state and the record, then reads
 * item, price, colour and discount back from it. A tap hands the tooltip a separate `ShoopGood`,
 * so the cell is free to show another record meanwhile.
 */
#include "ui/shop/ShopsCell.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "ui/shop/BuyItemContent.h"
#include "ui/shop/ShopsLayer.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::shop {

ShopsCell::ShopsCell() : goods_(make<ShoopGood>()) {}

ShopsCell::~ShopsCell() = default;

void ShopsCell::initialize() {
  ShopCell::initialize();
  icon_ = add<IconBase>({.x = (Width - 72) / 2, .y = 30, .touchable = false});
  icon_->setScaleOff(0.8);
  addGoodsLabels(
      {.nameY = 6, .price = {50, 106}, .currency = Enums::eResourceType_Money, .iconScale = 0.65});
}

void ShopsCell::commitData() {
  // If the list's argument holds no `MarkerState`, the goods keep the state of the last commit.
  // Where there has been none, a tap stops at its check of `marketState()`.
  if (const auto list = owner()) {
    if (const auto state = list->arg().tryAs<MarkerState>()) goods_->setMarketState(*state);
  }
  goods_->setMarketItem(item());
  goods_->index = index();
  const auto shown = goods_->item();
  icon_->setData(shown);
  showGoods(shown != nullptr, shown ? shown->Model->Name : "", goods_->currencyType(),
            goods_->price(), goods_->titleColor());
  // The stamp depends on the record alone, so goods whose item the sheets lack can still show as
  // sold.
  showSold(item() && item()->isSold == 1, item());
  showBadge(shown && goods_->isDisCount() ? "shops/discount" : "");
}

void ShopsCell::TriggeredHander() {
  const auto goods = item();
  if (!goods) return;
  // Tested before the sheets are, so sold goods give the message even when their item is unknown.
  if (goods->isSold == 1) return Global::windowMgr()->showMsg(Lang::Sale_Over());
  // Goods whose row or item the sheets lack open nothing.
  if (!goods_->item() || !goods_->marketState()) return;
  const auto shop = grid();
  // The grid must be a direct child of the `ShopsLayer`, as the shop type is read from the window;
  // under another parent the cast gives null and the tap does nothing.
  const auto window = shop ? refCast<ShopsLayer>(shop->parent()) : nullptr;
  if (!window) return;
  // The tooltip keeps the goods as they are now: the cell may show others by the time it buys.
  auto kept = make<ShoopGood>();
  kept->setMarketState(*goods_->marketState());
  kept->setMarketItem(goods);
  kept->index = goods_->index;
  shop->openBuyPopUp(make<BuyItemContent>(kept, window->shopType(), shop));
}

void ShopsCell::onDispose() {
  icon_ = nullptr;
  ShopCell::onDispose();
}

}  // namespace pelor::ui::shop
