#pragma once

#include "ui/toolkit/items/Business.h"

namespace pelor {
class GoldShopItemDB;
class IntInt;
}  // namespace pelor

namespace pelor::ui::goldshop {

class GoldMarketState;

/// One slot of the gold shop, as the buy model of its cell: the item, one piece's price in gold,
/// and what is left of the slot's stock after the player's purchases of this sale.
///
/// The purchases are kept in the player's `GoldShopItemList`, one (slot, count bought) pair a slot.
class GoldShopGood : public Business {
 public:
  GoldShopGood();
  ~GoldShopGood() override;

  Ref<GoldMarketState> shopInfo;

  /// Shows that slot; its item carries the stock that is left.
  void updateItemInfo(const Ref<GoldShopItemDB>& info, int index);
  const Ref<GoldShopItemDB>& slot() const { return slot_; }
  int index() const { return index_; }

  /// The stock that is left; 0 or less once it is sold out.
  int maxCount() const;
  bool isSold() const { return maxCount() <= 0; }
  /// Counts `num` more pieces bought from the slot.
  void buyGood(int num) const;
  /// The same, for a slot captured when the purchase was sent.
  static void buyGood(int index, int num);

 private:
  static Ref<IntInt> boughtOf(int index);

  Ref<GoldShopItemDB> slot_;
  int index_ = 0;
};

}  // namespace pelor::ui::goldshop
