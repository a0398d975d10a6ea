#pragma once

#include "game/records/base/DiscountActionDBBase.h"

namespace pelor {

/// A discount on one action. Of several for one action, the first that is active applies.
class DiscountActionDB : public DiscountActionDBBase {
 public:
  /// `now` is the server's time in seconds.
  bool isActive(double now) const;
  /// What `cost` comes to, rounded up. A discount never raises it.
  int discounted(int cost) const;
};

}  // namespace pelor
