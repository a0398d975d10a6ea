#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/model/shops/MarkerState.h"
#include "ui/toolkit/items/Business.h"

namespace pelor {
class MarketItemDB;
}

namespace pelor::ui::shop {

/// One goods of a refreshable shop as its cell and buy tooltip trade it: the goods row's item and
/// amount, priced in the shop's currency (silver or gold by the row where the shop has none of its
/// own), after the shop's discount in force. A cell keeps one for its life: it sets the shop's
/// state, then the goods (which reads the type for the price column), then its place. Goods whose
/// row the sheet lacks have no item and no price, and open nothing.
class ShoopGood : public Business {
 public:
  ShoopGood();
  ~ShoopGood() override;

  void setMarketState(const MarkerState& state) { marketState_ = state; }
  const std::optional<MarkerState>& marketState() const { return marketState_; }
  void setMarketItem(Ref<MarketItemDB> goods);
  const Ref<MarketItemDB>& marketItem() const { return marketItem_; }
  /// The goods row, or empty.
  const Row<SheetGoodsData>& goodsRow() const { return row_; }

  int shopType() const;
  /// Below the list price.
  bool isDisCount() const;
  /// The price before the discount.
  int listPrice() const { return Business::price(); }

  Ref<ItemDB> item() const override;
  int currencyType() const override;
  int price() const override;

  /// The goods' place in the shop's list, which the purchase names.
  int index = 0;

  /// The discount action on the goods of a shop type, or -1.
  static int discountActionOf(int type);
  /// The currency of a shop type that has one of its own, or 0.
  static int ownCurrencyOf(int type);

 private:
  std::optional<MarkerState> marketState_;
  Ref<MarketItemDB> marketItem_;
  Row<SheetGoodsData> row_;
  mutable Ref<ItemDB> item_;
  mutable Row<SheetGoodsData> itemFrom_;
};

}  // namespace pelor::ui::shop
