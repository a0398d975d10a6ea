#pragma once

#include "game/records/GoldShopItemDB.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class GameLabel;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::goldshop {

class GoldShopGood;

/// A slot of the gold shop: its item, its name and its unit price, white while one piece is
/// affordable, the stock that is left in words ("Left: 5"), and the stamp once it is sold out. The
/// icon's corner counts the pieces of one purchase, as a market's does: here one, which it does not
/// write. The list's argument is the shop's `GoldMarketState`.
class GoldShopCell : public ShopCellOf<GoldShopItemDB> {
 public:
  GoldShopCell();
  ~GoldShopCell() override;

  const Ref<GoldShopGood>& goods() const { return goods_; }
  const Ref<TriggeredIcon>& icon() const { return icon_; }
  const Ref<GameLabel>& stockLeft() const { return left_; }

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
  Ref<GameLabel> left_;
};

}  // namespace pelor::ui::goldshop
