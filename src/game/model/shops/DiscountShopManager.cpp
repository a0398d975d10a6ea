/*
 * Holds the current discount event and answers for its tiers, its end and the days recharged. Two
 * server pushes drive it: one replaces the event and the other drops it, and both then notify the
 * listeners and the data manager. The recharge days are read from the player's record, not from
 * the event.
 */
#include "game/model/shops/DiscountShopManager.h"

#include <algorithm>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

void DiscountShopManager::init() {
  Global::rpc()->handle_UpdateDiscountShopInfo(this, &DiscountShopManager::setEvent);
  Global::rpc()->handle_ClearDiscountShopInfo(this, &DiscountShopManager::clearEvent);
}

void DiscountShopManager::setEvent(const Ref<DiscountShopDB>& shop) {
  // A push cut short of its record holds no event.
  if (shop) {
    shop->Describe = Common::replaceString(shop->Describe);
    shop->Title = Common::replaceString(shop->Title);
  }
  shop_ = shop;
  announceChange();
}

// Ending the event also empties the player's lists, which `setEvent` leaves alone.
void DiscountShopManager::clearEvent() {
  player()->RechargeDays.clear();
  player()->DiscountShopItemList.clear();
  shop_.reset();
  announceChange();
}

// Callers change `shop_` first, so whoever reads `info()` in response finds the new state.
void DiscountShopManager::announceChange() {
  announce(GameEvent::UPDATE_DISCOUNTSHOP);
  Global::dataMgr()->setDiscountShopInWonderfulList();
}

Ref<DiscountShopDB> DiscountShopManager::info() {
  // The default record is kept, so later callers share it and changes to it last until the next
  // push.
  if (!shop_) shop_ = make<DiscountShopDB>();
  return shop_;
}

Ref<DiscountShopInfoDB> DiscountShopManager::getDiscountShopInfoByType(int discountType) const {
  if (!shop_) return nullptr;
  return findRecord(shop_->ShopInfo,
                    [&](const auto& tier) { return tier.Discount == discountType; });
}

bool DiscountShopManager::shopClose() {
  const auto shop = info();
  // An `EndTime` of 0 also counts as run out, which clears a lone `StartTime`. An event that has
  // yet to start counts as open.
  if (shop->EndTime < Common::nowSeconds()) shop->StartTime = shop->EndTime = 0;
  return shop->StartTime == 0 && shop->EndTime == 0;
}

int DiscountShopManager::totalRechargeDays() const {
  return static_cast<int>(std::ranges::count(player()->RechargeDays, 1));
}

int DiscountShopManager::getstateByDay(int day) const {
  const auto& days = player()->RechargeDays;
  // With three days recorded, day 3 is past the end and gives 0.
  return day >= 0 && day < std::ssize(days) ? days[day].value() : 0;
}

Ref<Player> DiscountShopManager::player() const {
  return Global::dataMgr()->player();
}

}  // namespace pelor
