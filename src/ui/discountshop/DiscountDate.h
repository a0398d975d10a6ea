#pragma once

#include "ui/toolkit/items/Business.h"

namespace pelor {
class DiscountShopInfoDB;
class GoldShopItemDB;
}  // namespace pelor

namespace pelor::ui::discountshop {

/// One offer of one tier of the discount shop, as the buy model of the item panel: the bundle, its
/// price at the tier's rate, and whether it is bought and its tier unlocked.
///
/// A cell keeps one and re-targets it at every redraw: `shopInfo` first, then `updateItemInfo`,
/// then `index`. Offers are told apart by their tier's rate and their place in the tier.
class DiscountDate : public Business {
 public:
  DiscountDate();
  ~DiscountDate() override;

  Ref<DiscountShopInfoDB> shopInfo;
  int index = 0;

  /// Keeps the offer; its item and its price follow it.
  void updateItemInfo(const Ref<GoldShopItemDB>& info);
  const Ref<GoldShopItemDB>& offer() const { return offer_; }

  /// The tier's rate, 0 without a tier.
  int discount() const;
  /// Whether the player's list holds (rate, index).
  bool isSold() const;
  /// Whether the player recharged on enough days for the tier.
  bool isDiscountOpenState() const;
  /// The rate in tens: picks the badge.
  int discountType() const;
  /// The full price, shown struck through.
  int lastPrice() const;

  /// Green when the player's gold covers the price, else red.
  Rgb titleColor() const override;

  /// The smallest whole price not below `price` × `rate` / 100.
  static int discounted(int price, int rate);

 private:
  Ref<GoldShopItemDB> offer_;
};

}  // namespace pelor::ui::discountshop
