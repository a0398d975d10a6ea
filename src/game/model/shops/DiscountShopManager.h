#pragma once

#include "game/model/common/ModelManager.h"

namespace pelor {

class DiscountShopDB;
class DiscountShopInfoDB;
class Player;

/// The discount shop: a timed event whose tiers unlock with the days on which the player recharged.
///
/// Announces `UPDATE_DISCOUNTSHOP` when the server sends or ends the event.
class DiscountShopManager : public ModelManager {
 public:
  /// Binds the pushes. Call it once.
  void init();

  /// Never absent: without an event, a record with the times 0 and no tiers.
  Ref<DiscountShopDB> info();
  /// The tier whose `Discount` is `discountType`, if any.
  Ref<DiscountShopInfoDB> getDiscountShopInfoByType(int discountType) const;
  /// Whether the shop is closed. It zeroes the times of an event that has run out.
  bool shopClose();
  int totalRechargeDays() const;
  /// 1 if the player recharged on that day of the event, counted from 0.
  int getstateByDay(int day) const;
  Ref<Player> player() const;

 private:
  void setEvent(const Ref<DiscountShopDB>& shop);
  void clearEvent();
  void announceChange();

  Ref<DiscountShopDB> shop_;
};

}  // namespace pelor
