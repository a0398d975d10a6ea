#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace pelor {
class BlackMarketDB;
}  // namespace pelor

namespace pelor::ui::market {

/// One of the black market's three offers, paid in soul stones of the market's hero.
///
/// Reads the market record that the player model holds at each question; without one, or for a
/// hero without a partner row, the offer has no currency and the player owns none of it.
class BackMarketDate : public Object {
 public:
  /// The hero shown as the market's mystical hero on every offer page.
  static constexpr int marketToRoleId = 39;

  explicit BackMarketDate(int type);

  /// 1 to 3.
  int type() const { return type_; }
  /// The offer's number for the server and in the market's `ItemState`.
  int servertype() const { return type_ - 1; }
  /// In soul stones: 20, 50 or 100.
  int price() const;
  /// The state that the market record holds for the offer: 1 bought, -1 without an entry.
  int marketState() const;
  bool isBought() const { return marketState() == 1; }
  /// The soul stones of the market's hero in the bag.
  int haveItemNum() const;
  bool enougheResource() const { return true; }
  /// Marks the offer bought in the market record; adds its entry where there is none.
  void updateBuyState() const;

  static Ref<BlackMarketDB> market();
  /// The market's hero, 0 without a market.
  static int coustRoleId();
  /// That hero's soul stone, 0 where the hero has no partner row.
  static int coustItemId();
  /// Seconds until the market closes, 0 or less once it has, and without a market.
  static int remainingTime();

 private:
  int type_;
};

}  // namespace pelor::ui::market
