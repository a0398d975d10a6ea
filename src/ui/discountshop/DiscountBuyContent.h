#pragma once

#include "ui/toolkit/shops/BuyPopUp.h"

namespace pelor {
class BuyPanel;
class ShopGrid;
}  // namespace pelor

namespace pelor::ui::discountshop {

class DiscountDate;

/// The buy pop-up of one offer: its panel shows the item and the price at the tier's rate, and
/// its button buys it. It keeps an offer of its own, so that what it buys is what it showed when it
/// opened, whatever the cell shows later. One purchase of the discount shop is asked at a time,
/// also from a pop-up that was closed and opened again meanwhile; a purchase that goes through
/// marks the offer bought by the rate and place taken when it was sent, and lets the pop-up shrink
/// away.
class DiscountBuyContent : public BuyPopUp {
 public:
  DiscountBuyContent(Ref<DiscountDate> goods, Weak<ShopGrid> grid);
  ~DiscountBuyContent() override;

  const Ref<DiscountDate>& goods() const { return goods_; }

 protected:
  void addToStageHandler() override;
  std::optional<std::string> refusal(int count) const override;
  std::optional<RpcCall<WireInt>> send(int count) override;
  void bought(int count) override;
  void onDispose() override;

 private:
  Ref<DiscountDate> goods_;
  Weak<ShopGrid> grid_;
  Ref<BuyPanel> panel_;
  /// The rate and place of the purchase that was sent.
  int askedRate_ = 0;
  int askedIndex_ = 0;
};

}  // namespace pelor::ui::discountshop
