/*
 * Shows the goods of one discount tier beneath the player's gold. The tier is looked up by the
 * rate passed as the window's data, then given to the grid twice: as the list's argument and as
 * the source of its offers.
 */
#include "ui/discountshop/DiscountShopLayer.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopItemDB.h"
#include "ui/discountshop/DiscountShopCell.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/shops/SoldPane.h"

namespace pelor::ui::discountshop {

DiscountShopLayer::DiscountShopLayer() = default;

DiscountShopLayer::~DiscountShopLayer() = default;

void DiscountShopLayer::initialize() {
  const auto gold =
      add<ResIconLabel>({.x = 40, .y = 23}, ResourceAmount{.type = Enums::eResourceType_Gold});
  gold->setIconScale(0.8);
  gold->setGap(7);
  gold->addEventHandler();
  const int rate = data().is<int>() ? data().as<int>() : 0;
  const auto tier = Global::discountMgr()->getDiscountShopInfoByType(rate);
  grid_ = add<ShopGrid>({.x = 20, .y = 65});
  // Set before the goods, because each cell reads its tier from this argument when it draws.
  grid_->list()->setArg(Value(tier));
  // When no tier is found the grid gets an empty list.
  grid_->setGoods<DiscountShopCell>(tier ? tier->Items : RecordList<GoldShopItemDB>{});
  offerJunkSale();
}

void DiscountShopLayer::onDispose() {
  grid_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::discountshop
