#pragma once

#include "game/records/KingsWarShopItemDB.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class IconBase;
}  // namespace pelor

namespace pelor::ui::kingwar {

class KingCombatShopData;

/// A goods of the war shop: its item, name and unit price, green while one unit is affordable.
class KingCombatShopCell : public ShopCellOf<KingsWarShopItemDB> {
 public:
  KingCombatShopCell();
  ~KingCombatShopCell() override;

  const Ref<KingCombatShopData>& goods() const { return goods_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  Ref<KingCombatShopData> goods_;
  Ref<IconBase> icon_;
};

}  // namespace pelor::ui::kingwar
