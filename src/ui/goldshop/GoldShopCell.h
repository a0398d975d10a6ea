#pragma once

#include "game/records/GoldShopItemDB.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::goldshop {

class GoldShopGood;

/// A slot of the gold shop: its item with the stock that is left, its name and its unit price,
/// white while one piece is affordable, and the stamp once it is sold out. The list's argument is
/// the shop's `GoldMarketState`.
class GoldShopCell : public ShopCellOf<GoldShopItemDB> {
 public:
  GoldShopCell();
  ~GoldShopCell() override;

  const Ref<GoldShopGood>& goods() const { return goods_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  /// After a purchase of the slot `index`: this cell draws again if it still shows that slot.
  void onBought(int index);

  Ref<GoldShopGood> goods_;
  Ref<TriggeredIcon> icon_;
};

}  // namespace pelor::ui::goldshop
