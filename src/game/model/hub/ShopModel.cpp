/*
 * Holds what the server says of the shops, the black market and the discounts. Shop states are
 * shared records: a push is copied into the record already held, so a screen that got it from
 * `getShopStateByShopType` follows the change. Openings are not told when the push arrives. They
 * wait in `marketChangeList_` and `needShowMarket_` until `PropShopOpenPane` or `showBlackMarket`
 * is called, which also empties them.
 */
#include "game/model/hub/ShopModel.h"

#include <cmath>
#include <utility>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

/// Where a type is listed twice, the later state counts.
template <class States>
auto lastOfType(States& states, int type) {
  // Searches from the back, so a result must be compared with `rend()`. Records are read without a
  // test, so the list must be free of absent ones.
  return std::find_if(states.rbegin(), states.rend(),
                      [type](const Ref<MarketStateDB>& state) { return state->Type == type; });
}

/// Writes what the server says of a shop into the record that screens may already hold, so that
/// an open shop window sees a pushed closing.
void copyState(MarketStateDB& into, const MarketStateDB& from) {
  // The type is left out, since the callers pair records of the same type.
  into.MarketState = from.MarketState.value();
  into.MarketCloseTime = from.MarketCloseTime.value();
}

bool isAlwaysOpen(int type) {
  return type == Enums::ShopType_Money || type == Enums::ShopType_Expedition ||
         type == Enums::ShopType_Arena;
}

}  // namespace

void ShopModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_ShopState(&hub_, &ShopModel::onShopStates);
  rpc.handle_ChangeShopState(&hub_, &ShopModel::onShopState);
  rpc.handle_UpdateGoldShopInfo(&hub_, &ShopModel::onGoldShop);
  rpc.handle_ClearGoldShopItemList(&hub_, &ShopModel::onGoldShopCleared);
  rpc.handle_UpdateBlackMarket(&hub_, &ShopModel::onBlackMarket);
  rpc.handle_UpdateDiscountActions(&hub_, &ShopModel::onDiscountActions);
  rpc.handle_UpdateShopRefreshTimes(&hub_, &ShopModel::onRefreshTimesReset);
}

Ref<MarketStateDB> ShopModel::getShopStateByShopType(int type) const {
  // A held record follows later pushes. The default made below does not, so a caller must ask
  // again once the server has named the shop.
  const auto held = lastOfType(shopStateList_, type);
  if (held != shopStateList_.rend()) return *held;

  auto state = make<MarketStateDB>();
  state->Type = type;
  state->MarketState = isAlwaysOpen(type) ? MarketStateDB::open : MarketStateDB::closed;
  return state;
}

void ShopModel::PropShopOpenPane() {
  // The list is emptied before the first notice, so an opening added while notices are shown waits
  // for the next call and does not disturb this loop.
  for (const auto& shop : std::exchange(marketChangeList_, {})) {
    Global::notices()->showShopOpened(shop);
  }
}

void ShopModel::showBlackMarket() {
  if (std::exchange(needShowMarket_, false)) Global::notices()->showBlackMarketOpened();
}

// The first running action with this id sets the price, and discounts do not add up. Without one
// the cost comes back unchanged.
int ShopModel::getDiscountCost(int actionId, int cost) const {
  const double now = std::trunc(Common::nowSeconds());
  for (const auto& action : discountActions_) {
    if (action->ActionId == actionId && action->isActive(now)) return action->discounted(cost);
  }
  return cost;
}

void ShopModel::onShopStates(const RecordList<MarketStateDB>& states) {
  auto fresh = withoutAbsent(states);
  // The record of a type that readers find stays the same object, with the new state.
  for (auto& state : fresh) {
    // With a type listed twice, only the later entry takes over the held record. Otherwise both
    // slots would end up as the same object.
    if (lastOfType(fresh, state->Type)->get() != state.get()) continue;
    const auto held = lastOfType(shopStateList_, state->Type);
    if (held == shopStateList_.rend()) continue;
    copyState(**held, *state);
    state = *held;
  }
  // A shop missing from the push is forgotten, and `getShopStateByShopType` goes back to its
  // default. No event is sent for this list.
  shopStateList_ = std::move(fresh);
}

void ShopModel::onShopState(const Ref<MarketStateDB>& pushed) {
  if (!pushed) return;
  auto state = pushed;
  const auto held = lastOfType(shopStateList_, pushed->Type);
  if (held != shopStateList_.rend()) {
    copyState(**held, *pushed);
    state = *held;
  } else {
    shopStateList_.push_back(state);
  }
  // The queue holds the shared record, so a state pushed before the notice is shown is visible in
  // it.
  if (state->MarketState == MarketStateDB::openForATime) marketChangeList_.push_back(state);
  hub_.announce(GameEvent::UPATE_MARKET_STATE, state);
}

void ShopModel::onGoldShop(const Ref<GoldShopDB>& shop) {
  glodShopInfo = shop;
  hub_.announce(GameEvent::UPDATE_GLODSHOPINFO);
}

// Empties the items held by the player and leaves `glodShopInfo` alone. The event is the same as
// for a new shop.
void ShopModel::onGoldShopCleared() {
  hub_.player()->GoldShopItemList.clear();
  hub_.announce(GameEvent::UPDATE_GLODSHOPINFO);
}

void ShopModel::onBlackMarket(const Ref<BlackMarketDB>& market) {
  blackMarket_ = market;
  // A push without a market also cancels an opening that was not told yet.
  needShowMarket_ = static_cast<bool>(market);
  hub_.announce(GameEvent::BLACKMARKET_STATE);
}

void ShopModel::onRefreshTimesReset() {
  hub_.announce(GameEvent::UPDATE_SHOP_REFRESH_TIMES);
}

// Absent actions are dropped, as both readers use the records untested. `listDiscounts` picks
// those running at this moment, whereas `getDiscountCost` checks the times at each call.
void ShopModel::onDiscountActions(const RecordList<DiscountActionDB>& actions) {
  discountActions_ = withoutAbsent(actions);
  hub_.listDiscounts(discountActions_);
}

}  // namespace pelor
