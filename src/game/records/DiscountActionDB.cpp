/*
 * Tells whether a discount is running and what a cost becomes under it.
 */
#include "game/records/DiscountActionDB.h"

#include <cmath>

#include "engine/base/Numbers.h"

namespace pelor {

bool DiscountActionDB::isActive(double now) const {
  // A time of 0 leaves that side unbounded; the expiry second itself is already outside.
  return (StartTime == 0 || StartTime <= now) && (ExpireTime == 0 || now < ExpireTime);
}

int DiscountActionDB::discounted(int cost) const {
  constexpr int fullPrice = 100;
  if (Discount >= fullPrice) return cost;
  // `Discount` is the percentage still paid: 50 at 85 is 42.5, so 43.
  return toInt32(std::ceil(static_cast<double>(cost) * Discount / fullPrice));
}

}  // namespace pelor
