#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ShopGrid;
}  // namespace pelor

namespace pelor::ui::discountshop {

/// One tier of the discount shop, opened with the tier's rate: the player's gold and the tier's
/// offers. It reads the tier once, when it is first shown; a rate that no tier has shows no goods.
class DiscountShopLayer : public GameWindows {
 public:
  DiscountShopLayer();
  ~DiscountShopLayer() override;

  const Ref<ShopGrid>& grid() const { return grid_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  Ref<ShopGrid> grid_;
};

}  // namespace pelor::ui::discountshop
