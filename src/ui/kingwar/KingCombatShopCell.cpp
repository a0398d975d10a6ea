/*
 * Shows one goods of the war shop and opens the purchase pop-up when pressed. The cell makes a
 * single KingCombatShopData and refills it at each commit; icon, name, price and colour are then
 * read from it, and the same object is handed to the pop-up.
 */
#include "ui/kingwar/KingCombatShopCell.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/ItemDB.h"
#include "ui/kingwar/BuyItemContent.h"
#include "ui/kingwar/KingCombatShopData.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {

KingCombatShopCell::KingCombatShopCell() : goods_(make<KingCombatShopData>()) {}

KingCombatShopCell::~KingCombatShopCell() = default;

void KingCombatShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<IconBase>({.x = (Width - 72) / 2, .y = 30, .touchable = false});
  icon_->setScaleOff(0.8);
  addGoodsLabels(
      {.nameY = 6, .price = {50, 106}, .currency = Enums::eResourceType_Gold, .iconScale = 0.65});
}

void KingCombatShopCell::commitData() {
  // Must come first, since everything below reads the refreshed goods. A null record leaves no
  // item and a price of 0, so the cell shows an empty name.
  goods_->updateItemInfo(item());
  goods_->index = index();
  const auto& sold = goods_->item();
  icon_->setData(sold);
  showGoods(sold != nullptr, sold ? sold->Model->Name : "", goods_->currencyType(), goods_->price(),
            goods_->titleColor());
}

void KingCombatShopCell::TriggeredHander() {
  // Asked at each press, because the shop can close while its list is still on screen.
  if (!Global::kingcombatMgr()->kingShopIsOpen())
    return Global::windowMgr()->showMsg(Lang::ActivityOver());
  // Goods whose item the sheet lacks open nothing.
  if (!goods_->item()) return;
  // The callback refreshes the whole list and not just this cell: the price colour of the other
  // goods depends on the same holdings that a purchase reduces.
  Global::windowMgr()->toopTip(
      make<BuyItemContent>(goods_, Callback<void()>{this, [this] {
                                                      if (const auto list = owner())
                                                        list->updateAllItems();
                                                    }}));
}

void KingCombatShopCell::onDispose() {
  icon_ = nullptr;
  ShopCell::onDispose();
}

}  // namespace pelor::ui::kingwar
