/*
 * Joins a tier, an offer and a place in the tier into what the shop cell and the buy pop-up show.
 * The price is computed once, in updateItemInfo, while the sold and unlocked answers are worked
 * out from the player's list and the recharge days at each call.
 */
#include "ui/discountshop/DiscountDate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"

namespace pelor::ui::discountshop {

DiscountDate::DiscountDate() : Business(BUY_ITEM) {
  setCurrencyType(Enums::eResourceType_Gold);
}

DiscountDate::~DiscountDate() = default;

int DiscountDate::discounted(int price, int rate) {
  // Multiplying as double avoids int overflow; 99 at rate 85 gives 84.15, which rounds up to 85.
  // The clamp comes before the cast because converting an out-of-range double to int is undefined.
  const double cost = std::ceil(static_cast<double>(price) * rate / 100);
  return static_cast<int>(std::clamp(cost, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

void DiscountDate::updateItemInfo(const Ref<GoldShopItemDB>& info) {
  offer_ = info;
  setItem(info ? ItemDB::Item(info->ItemId, info->ItemNum) : nullptr);
  // Reads the rate from shopInfo, so a tier set after this call leaves the old price standing. A
  // null offer clears the item and costs 0.
  setPrice(info ? discounted(info->ItemPrice, discount()) : 0);
  // The pop-up's line names the pack that the card shows, which one purchase buys whole.
  setBuyCount(info ? info->ItemNum.value() : 1);
}

int DiscountDate::discount() const {
  return shopInfo ? shopInfo->Discount.value() : 0;
}

bool DiscountDate::isSold() const {
  if (!shopInfo) return false;
  const int rate = discount();
  return std::ranges::any_of(
      Global::dataMgr()->player()->DiscountShopItemList,
      [&](const Ref<IntInt>& pair) { return pair && pair->iVal1 == rate && pair->iVal2 == index; });
}

bool DiscountDate::isDiscountOpenState() const {
  return shopInfo && shopInfo->RechargeDays <= Global::discountMgr()->totalRechargeDays();
}

int DiscountDate::discountType() const {
  // Integer division drops the units: 80 and 85 both give 8.
  return discount() / 10;
}

int DiscountDate::lastPrice() const {
  return offer_ ? offer_->ItemPrice.value() : 0;
}

Rgb DiscountDate::titleColor() const {
  return price() <= playerHaveCount() ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED;
}

}  // namespace pelor::ui::discountshop
