#pragma once

#include "ui/toolkit/items/Business.h"

namespace pelor {
class KingsWarShopItemDB;
}

namespace pelor::ui::kingwar {

/// One goods of the war shop as its cell and buy pop-up trade it: a unit of the item, priced in
/// gold or in war score. A cell keeps one for its life and refills it from the row it shows.
class KingCombatShopData : public Business {
 public:
  KingCombatShopData();
  ~KingCombatShopData() override;

  /// Takes a goods row; an item that the sheet lacks leaves no item to sell.
  void updateItemInfo(const Ref<KingsWarShopItemDB>& goods);
  const Ref<KingsWarShopItemDB>& goods() const { return goods_; }

  /// Of a price that the player can pay, and of one it can't.
  static constexpr Rgb affordable = 0x00FF00;
  static constexpr Rgb tooDear = 0xFF0000;

  /// Green while the player can pay for one unit, red otherwise.
  Rgb titleColor() const override;

  /// The goods' place in the list as the shop was opened, which the purchase names.
  int index = 0;

 private:
  Ref<KingsWarShopItemDB> goods_;
};

}  // namespace pelor::ui::kingwar
