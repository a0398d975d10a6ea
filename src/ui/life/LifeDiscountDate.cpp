/*
 * Turns a shop row into the item and price of a SHOP entry; a null row clears the item and sets
 * the price to 0.
 */
#include "ui/life/LifeDiscountDate.h"

#include "game/data/Enums.h"
#include "game/records/LifeDB.h"

namespace pelor::ui::life {

LifeDiscountDate::LifeDiscountDate() : LifeBussiness(SHOP) {
  currencyType = Enums::eResourceType_Integration;
}

void LifeDiscountDate::updateItemInfo(Row<SheetLifeShopData> info) {
  info_ = std::move(info);
  item = info_ ? LifeDB::create(info_->ID) : nullptr;
  price = info_ ? info_->Price : 0;
}

Rgb LifeDiscountDate::titleColor() const {
  // Equal is enough: 50 held shows a price of 50 in green.
  return price <= playerHaveCount() ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED;
}

}  // namespace pelor::ui::life
