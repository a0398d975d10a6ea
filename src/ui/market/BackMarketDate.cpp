/*
 * Answers questions about one black market offer from the market record, the partner sheet and the
 * bag. Only the offer's type is stored here, so each answer follows the record held at that
 * moment. The currency is found in steps: record to hero, hero to soul stone, soul stone to the
 * count in the bag.
 */
#include "ui/market/BackMarketDate.h"

#include <cmath>

#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/items/BagManager.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/IntInt.h"

namespace pelor::ui::market {

BackMarketDate::BackMarketDate(int type) : type_(type) {}

int BackMarketDate::price() const {
  switch (type_) {
    case 1:
      return 20;
    case 2:
      return 50;
    case 3:
      return 100;
    default:
      return 0;
  }
}

// Entries are found by the server's number, one below the type: offer 3 is looked up as 2. The
// first match counts.
int BackMarketDate::marketState() const {
  const auto held = market();
  if (!held) return -1;
  const int number = servertype();
  const auto pair =
      findRecord(held->ItemState, [number](const IntInt& state) { return state.iVal1 == number; });
  return pair ? pair->iVal2.value() : -1;
}

int BackMarketDate::haveItemNum() const {
  const int item = coustItemId();
  return item != 0 ? Global::bagMgr()->getItemCountById(item) : 0;
}

void BackMarketDate::updateBuyState() const {
  const auto held = market();
  if (!held) return;
  const int number = servertype();
  bool marked = false;
  // All entries with the number are marked, so a duplicate cannot leave the offer readable as
  // unbought.
  for (const auto& state : held->ItemState) {
    if (!state || state->iVal1 != number) continue;
    state->iVal2 = 1;
    marked = true;
  }
  if (marked) return;
  // A bought offer that the record did not list must not read as buyable.
  auto state = make<IntInt>();
  state->iVal1 = number;
  state->iVal2 = 1;
  held->ItemState.push_back(state);
}

Ref<BlackMarketDB> BackMarketDate::market() {
  return Global::dataMgr()->blackMarket();
}

int BackMarketDate::coustRoleId() {
  const auto held = market();
  return held ? held->RoleId.value() : 0;
}

int BackMarketDate::coustItemId() {
  const auto hero = SheetPartnerInfoData::findByPK(coustRoleId());
  return hero ? hero->SoulStoneID : 0;
}

int BackMarketDate::remainingTime() {
  const auto held = market();
  if (!held) return 0;
  // The fraction is cut off towards zero: 9.6 seconds left give 9, and 0.6 give 0.
  return static_cast<int>(
      std::trunc(static_cast<double>(held->Time.value()) - Common::nowSeconds()));
}

}  // namespace pelor::ui::market
