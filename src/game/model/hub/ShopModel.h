#pragma once

#include "game/model/hub/Topic.h"

namespace pelor {

/// Which shops are open, and the discounts in force. A topic of `DataManager`.
class ShopModel {
 public:
  /// For a shop that the server has not named, a new state that is not kept: open for the common,
  /// expedition and arena shops, and closed for the others.
  Ref<MarketStateDB> getShopStateByShopType(int type) const;
  /// Always false: the server closes a shop whose time is over.
  bool isShopTimeOver(int /*shopType*/) const { return false; }
  /// Tells the player, once, of each shop that has opened for a time.
  void PropShopOpenPane();

  Ref<BlackMarketDB> blackMarket() const { return blackMarket_; }
  /// Tells the player, once, that the black market has opened.
  void showBlackMarket();
  /// Leaves an opening so far untold.
  void updateShowBlackMarket() { needShowMarket_ = false; }

  /// The timed gold shop, if any.
  Ref<GoldShopDB> glodShopInfo;

  const RecordList<DiscountActionDB>& discountActions() const { return discountActions_; }
  /// What one of `Enums::DiscountAction_*` costs under the discount in force.
  int getDiscountCost(int actionId, int cost) const;

 protected:
  explicit ShopModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  void onShopStates(const RecordList<MarketStateDB>& states);
  void onShopState(const Ref<MarketStateDB>& state);
  void onGoldShop(const Ref<GoldShopDB>& shop);
  void onGoldShopCleared();
  void onBlackMarket(const Ref<BlackMarketDB>& market);
  void onDiscountActions(const RecordList<DiscountActionDB>& actions);
  void onRefreshTimesReset();

  DataManager& hub_;
  RecordList<MarketStateDB> shopStateList_;
  /// The shops whose opening is yet to be told.
  RecordList<MarketStateDB> marketChangeList_;
  Ref<BlackMarketDB> blackMarket_;
  bool needShowMarket_ = false;
  RecordList<DiscountActionDB> discountActions_;
};

}  // namespace pelor
