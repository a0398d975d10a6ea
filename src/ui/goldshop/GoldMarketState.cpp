/*
 * Reads and closes the sale in the one record the player model holds, so the states of different
 * windows agree.
 */
#include "ui/goldshop/GoldMarketState.h"

#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/records/GoldShopDB.h"

namespace pelor::ui::goldshop {

Ref<GoldShopDB> GoldMarketState::info() const {
  auto& held = Global::dataMgr()->glodShopInfo;
  if (!held) held = make<GoldShopDB>();
  return held;
}

void GoldMarketState::expire() const {
  // The end second itself still counts as open: an end of 1000 holds at 1000 and is zeroed, start
  // included, at 1001.
  if (info()->EndTime < Common::nowSeconds()) changeValue(0, 0);
}

int GoldMarketState::MarketCloseTime() const {
  expire();
  return info()->EndTime;
}

bool GoldMarketState::shopClose() const {
  expire();
  const auto shop = info();
  return shop->StartTime == 0 && shop->EndTime == 0;
}

void GoldMarketState::changeValue(int start, int end) const {
  const auto shop = info();
  shop->StartTime = start;
  shop->EndTime = end;
}

}  // namespace pelor::ui::goldshop
