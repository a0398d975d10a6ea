#pragma once

#include "game/data/sheets/SheetLifeShopData.h"
#include "ui/toolkit/life/LifeBussiness.h"

namespace pelor::ui::life {

/// A good of the stone trader: a new stone of the row's id, priced in life score, green while the
/// player can pay for it.
class LifeDiscountDate : public LifeBussiness {
 public:
  LifeDiscountDate();

  void updateItemInfo(Row<SheetLifeShopData> info);
  const Row<SheetLifeShopData>& info() const { return info_; }
  Rgb titleColor() const override;

 private:
  Row<SheetLifeShopData> info_;
};

}  // namespace pelor::ui::life
