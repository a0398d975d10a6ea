#pragma once

#include "game/records/GoldShopItemDB.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class StrikethroughLable;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::discountshop {

class DiscountDate;

/// An offer of a discount tier: its item, the price at the tier's rate beside the full price
/// struck through, the badge of the rate or of a locked tier (fixed at the first draw), and the
/// stamp once it is bought. The list's argument is the tier.
class DiscountShopCell : public ShopCellOf<GoldShopItemDB> {
 public:
  DiscountShopCell();
  ~DiscountShopCell() override;

  const Ref<DiscountDate>& goods() const { return goods_; }
  const Ref<StrikethroughLable>& listPrice() const { return listPrice_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  Ref<DiscountDate> goods_;
  Ref<TriggeredIcon> icon_;
  Ref<StrikethroughLable> listPrice_;
  bool badged_ = false;
};

}  // namespace pelor::ui::discountshop
