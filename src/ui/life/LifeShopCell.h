#pragma once

#include "game/data/sheets/SheetLifeShopData.h"
#include "ui/life/LifeDiscountDate.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class LifeIcon;
}  // namespace pelor

namespace pelor::ui::life {

/// A good on the stone trader's shelves: the stone, its name and its price. A tap opens its buy
/// pop-up.
class LifeShopCell : public ShopCellOf<Row<SheetLifeShopData>> {
 public:
  const Ref<LifeDiscountDate>& good() const { return good_; }
  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<LifeDiscountDate> good_ = make<LifeDiscountDate>();
  Ref<LifeIcon> icon_;
};

}  // namespace pelor::ui::life
