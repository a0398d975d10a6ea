#pragma once

#include "game/records/MarketItemDB.h"
#include "ui/shop/ShoopGood.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class IconBase;
}  // namespace pelor

namespace pelor::ui::shop {

/// One goods of a refreshable shop: its icon, name and price in its currency, white while the
/// player can pay for it and red otherwise, stamped once sold and badged while discounted. The
/// shop's `MarkerState` comes through the list's argument.
class ShopsCell : public ShopCellOf<MarketItemDB> {
 public:
  ShopsCell();
  ~ShopsCell() override;

  const Ref<ShoopGood>& goods() const { return goods_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  Ref<ShoopGood> goods_;
  Ref<IconBase> icon_;
};

}  // namespace pelor::ui::shop
