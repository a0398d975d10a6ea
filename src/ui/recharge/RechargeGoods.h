#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace pelor::ui::recharge {

/// One goods that real money buys: gold, or the month card. The table is fixed in the client and
/// made anew on every read, so a row is shared by identity only while one screen shows it.
class RechargeGoods : public Object {
 public:
  static constexpr int gold = 0;
  static constexpr int monthCard = 1;

  int id = 0;
  std::string name;
  int type = gold;
  /// In the channel's currency, as the player reads it.
  std::string price;
  int goldAmount = 0;
  /// Shown in the description; 0 for none.
  int bonusGold = 0;
  int bonusPercent = 0;

  /// The price as a number, for the store's report.
  double priceValue() const;
};

using GoodsList = std::vector<Ref<RechargeGoods>>;

}  // namespace pelor::ui::recharge
