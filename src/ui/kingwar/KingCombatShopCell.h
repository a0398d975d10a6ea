#pragma once

#include "game/records/KingsWarShopItemDB.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class GameLabel;
class IconBase;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::kingwar {

class KingCombatShopData;

/// A goods of the war shop: its item, name and unit price, green while one unit is affordable.
class KingCombatShopCell : public ShopCellOf<KingsWarShopItemDB> {
 public:
  KingCombatShopCell();
  ~KingCombatShopCell() override;

  const Ref<KingCombatShopData>& goods() const { return goods_; }
  const Ref<ResIconLabel>& price() const { return price_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  Ref<KingCombatShopData> goods_;
  Ref<IconBase> icon_;
  Ref<GameLabel> name_;
  Ref<ResIconLabel> price_;
};

}  // namespace pelor::ui::kingwar
