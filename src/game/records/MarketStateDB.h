#pragma once

#include "game/records/base/MarketStateDBBase.h"

namespace pelor {

/// Whether a shop is open.
class MarketStateDB : public MarketStateDBBase {
 public:
  // Values of `MarketState`.
  static constexpr int closed = 0;
  static constexpr int openForATime = 1;  ///< until `MarketCloseTime`
  static constexpr int open = 2;

  /// The VIP level from which the shop can be opened for good, or -1 if it cannot.
  int needVip() const;
  /// The gold that this costs, or -1.
  int needGlod() const;
};

}  // namespace pelor
