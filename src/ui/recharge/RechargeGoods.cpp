/*
 * Turns the displayed price into a number; text without a leading number gives 0.
 */
#include "ui/recharge/RechargeGoods.h"

#include <charconv>

namespace pelor::ui::recharge {

double RechargeGoods::priceValue() const {
  double value = 0;
  std::from_chars(price.data(), price.data() + price.size(), value);
  return value;
}

}  // namespace pelor::ui::recharge
