/*
 * Shows one row of the stone shop and opens its purchase pop-up. The row is first handed to the
 * cell's single `LifeDiscountDate`, and the labels, the icon and the pop-up all read from that
 * object instead of the row.
 */
#include "ui/life/LifeShopCell.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/records/LifeDB.h"
#include "ui/life/BuyLifeContent.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {
void LifeShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<LifeIcon>({.x = (Width - 72) / 2, .y = 10, .touchable = false});
  icon_->setScaleOff(0.8);
  addGoodsLabels({.nameY = 78, .price = {40, 104}, .currency = Enums::eResourceType_Integration});
}

void LifeShopCell::commitData() {
  good_->updateItemInfo(item());
  // The same `good_` is refilled for each row, so its index has to be set again along with the
  // item.
  good_->index = index();
  const auto& stone = good_->item;
  const bool known = stone && stone->Model;
  icon_->setData(known ? stone : nullptr);
  // The price shows also for a stone that the sheets lack.
  name()->setText(known ? stone->Model->Name : "");
  price()->setCount(good_->price);
}

void LifeShopCell::TriggeredHander() {
  // A stone without its `Model` opens nothing, although its price is on show.
  if (good_->item && good_->item->Model) Global::windowMgr()->toopTip(make<BuyLifeContent>(good_));
}

}  // namespace pelor::ui::life
