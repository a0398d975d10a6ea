#pragma once

#include "game/records/GoldShopItemDB.h"
#include "ui/toolkit/items/TooltipBase.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/shops/ShopCell.h"

namespace pelor {
class GameLabel;
class ResIconLabel;
class ShopGrid;
class StrikethroughLable;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::discountshop {

class DiscountDate;

/// An offer's panel in its buy pop-up: the item, the price at the tier's rate, and Buy.
class DiscountBuyItem : public TooltipBase {
 public:
  DiscountBuyItem(Ref<DiscountDate> goods, Callback<void()> buy)
      : goods_(std::move(goods)), buy_(std::move(buy)) {}

 protected:
  void onCreate() override;
  void buttonClick(int position) override;
  void onDispose() override;

 private:
  Ref<DiscountDate> goods_;
  Callback<void()> buy_;
};

/// The buy pop-up of one offer. It keeps an offer of its own, so that what it buys is what it
/// showed when it opened, whatever the cell shows later. One purchase of the discount shop is asked
/// at a time, also from a pop-up that was closed and opened again meanwhile; a purchase that goes
/// through marks the offer bought by the rate and place taken when it was sent, and lets the
/// pop-up shrink away.
class DiscountBuyContent : public ScaleDisplayObjectAnimatable {
 public:
  DiscountBuyContent(Ref<DiscountDate> goods, Weak<ShopGrid> grid);
  ~DiscountBuyContent() override;

  bool closesOnOverlayTap() const override { return true; }
  const Ref<DiscountDate>& goods() const { return goods_; }
  /// Checks, and sends the purchase.
  void buy();

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  Ref<DiscountDate> goods_;
  Weak<ShopGrid> grid_;
  Ref<DiscountBuyItem> panel_;
};

/// An offer of a discount tier: its item, the price at the tier's rate beside the full price
/// struck through, the badge of the rate or of a locked tier (fixed at the first draw), and the
/// stamp once it is bought. The list's argument is the tier.
class DiscountShopCell : public ShopCellOf<GoldShopItemDB> {
 public:
  DiscountShopCell();
  ~DiscountShopCell() override;

  const Ref<DiscountDate>& goods() const { return goods_; }
  const Ref<ResIconLabel>& price() const { return price_; }
  const Ref<StrikethroughLable>& listPrice() const { return listPrice_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  Ref<DiscountDate> goods_;
  Ref<TriggeredIcon> icon_;
  Ref<GameLabel> name_;
  Ref<ResIconLabel> price_;
  Ref<StrikethroughLable> listPrice_;
  bool badged_ = false;
};

}  // namespace pelor::ui::discountshop
