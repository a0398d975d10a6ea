/*
 * Draws one offer of a tier and opens its buy pop-up. Each commitData points the cell's single
 * DiscountDate at the current tier, place and offer, then reads the item, prices and sold state
 * back from it. A tap checks that same model and hands the pop-up a copy, so redrawing the cell
 * cannot change what is being bought.
 */
#include "ui/discountshop/DiscountShopCell.h"

#include <string>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/ItemDB.h"
#include "ui/discountshop/DiscountBuyContent.h"
#include "ui/discountshop/DiscountDate.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/StrikethroughLable.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::discountshop {
namespace {

/// Two lines of name stand close over the icon.
constexpr ShopCell::GoodsLabels goodsLabels{.nameY = 3,
                                            .nameLeading = -6,
                                            .price = {38, 103},
                                            .currency = Enums::eResourceType_Money,
                                            .iconScale = 0.65,
                                            .gap = 15};
/// The rate's corner stands a little lower than the shops' discount badge.
constexpr Point badgeAt{0, 2};

/// A model of its own, showing what `goods` shows now.
Ref<DiscountDate> copyOf(const DiscountDate& goods) {
  // The tier goes in before updateItemInfo because the price is computed there from the tier's
  // rate.
  auto copy = make<DiscountDate>();
  copy->shopInfo = goods.shopInfo;
  copy->index = goods.index;
  copy->updateItemInfo(goods.offer());
  return copy;
}

}  // namespace

DiscountShopCell::DiscountShopCell() : goods_(make<DiscountDate>()) {}

DiscountShopCell::~DiscountShopCell() = default;

void DiscountShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<TriggeredIcon>({.x = 66, .y = 40, .touchable = false});
  icon_->setScaleOff(0.8);
  addGoodsLabels(goodsLabels);
  listPrice_ = add<StrikethroughLable>({.x = 140, .y = 108, .touchable = false});
}

void DiscountShopCell::commitData() {
  const auto list = owner();
  // The tier comes from the list's argument; without a list or a tier the rate is 0, and the offer
  // counts as neither sold nor open.
  goods_->shopInfo = list ? list->arg().valueOr(Ref<DiscountShopInfoDB>{}) : nullptr;
  // The place is half of the key that isSold looks up, so it must be set before showSold below.
  goods_->index = index();
  goods_->updateItemInfo(item());
  const auto& sold = goods_->item();
  // An item without its sheet model is drawn with no icon, name or list price.
  const bool known = sold && sold->Model;
  icon_->setData(known ? Ref<IiconBaseData>(sold) : nullptr);
  showGoods(known, known ? sold->Model->Name : "", Enums::eResourceType_Gold, goods_->price(),
            goods_->titleColor());
  listPrice_->setText(known ? std::to_string(goods_->lastPrice()) : "");
  showSold(goods_->isSold(), item());
  // The exchange returns false only the first time, so later redraws skip the badge. An open tier
  // at rate 80 uses "shops/discount_8".
  if (!std::exchange(badged_, true)) {
    showBadge(goods_->isDiscountOpenState()
                  ? "shops/discount_" + std::to_string(goods_->discountType())
                  : "shops/not_open",
              badgeAt);
  }
}

void DiscountShopCell::TriggeredHander() {
  const auto windows = Global::windowMgr();
  // Only closing and an earlier purchase stop the tap with a message. A locked tier or too little
  // gold still opens the pop-up, whose refusal method reports them.
  if (Global::discountMgr()->shopClose()) return windows->showMsg(Lang::ActivityOver());
  if (goods_->isSold()) return windows->showMsg(Lang::Sale_Over());
  // An offer whose item the sheet lacks opens nothing.
  const auto& sold = goods_->item();
  if (!sold || !sold->Model) return;
  if (const auto shop = grid()) shop->openBuyPopUp(make<DiscountBuyContent>(copyOf(*goods_), shop));
}

void DiscountShopCell::onDispose() {
  goods_ = nullptr;
  icon_ = nullptr;
  listPrice_ = nullptr;
  ShopCell::onDispose();
}

}  // namespace pelor::ui::discountshop
