/*
 * Wraps one shop's state record, which it reads and changes in place, and works out the refresh
 * hour and voucher count from the shop's type. Reading the state or the closing time first runs
 * `expire`, so an opening that has run out is written back as closed. Without a record the shop
 * reads as closed, with type and time 0.
 */
#include "game/model/shops/MarkerState.h"

#include <cmath>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/items/BagManager.h"
#include "game/records/MarketStateDB.h"

namespace pelor {
namespace {

constexpr int evening = 22;

}  // namespace

MarkerState::MarkerState(Ref<MarketStateDB> record) : record_(std::move(record)) {}

int MarkerState::Type() const {
  return record_ ? record_->Type.value() : 0;
}

// It is const because it changes the shared record, not the pointer to it. Only a timed opening
// can expire.
void MarkerState::expire() const {
  if (record_ && record_->MarketState == MarketStateDB::openForATime &&
      record_->MarketCloseTime < Common::nowSeconds()) {
    record_->MarketState = MarketStateDB::closed;
    record_->MarketCloseTime = 0;
  }
}

int MarkerState::MarketState() const {
  expire();
  return record_ ? record_->MarketState.value() : MarketStateDB::closed;
}

int MarkerState::MarketCloseTime() const {
  expire();
  return record_ ? record_->MarketCloseTime.value() : 0;
}

void MarkerState::changeValue(int state, int time) {
  if (!record_) return;
  record_->MarketState = state;
  record_->MarketCloseTime = time;
}

bool MarkerState::shopClose() const {
  if (!record_) return true;
  if (record_->MarketState == MarketStateDB::closed) return true;
  if (record_->MarketState == MarketStateDB::openForATime) {
    // Dropping the fraction keeps the shop open through its closing second: with a closing time of
    // 1000 it is still open at 1000.7 and closed at 1001. Unlike `expire`, this writes nothing.
    return std::trunc(Common::nowSeconds()) > record_->MarketCloseTime;
  }
  return false;
}

int MarkerState::nextRefreshHour(int type, int hourNow) {
  if (type != Enums::ShopType_Money) return evening;
  if (hourNow >= 9 && hourNow < 12) return 12;
  if (hourNow >= 12 && hourNow < 18) return 18;
  if (hourNow >= 18 && hourNow < 21) return 21;
  // Reached before 9 and from 21 on, so the hour alone does not tell today from tomorrow.
  return 9;
}

std::string MarkerState::getTimeValue() const {
  const int hour = Common::localTime(Common::now()).hour;
  const int target = nextRefreshHour(Type(), hour);
  // For the money shop, hour 8 gives 9 today, while hour 22 gives 9 tomorrow. Other types at hour
  // 22 get 22 tomorrow, since the comparison is strict.
  return Common::Substitute(hour < target ? Lang::TodayHours() : Lang::TomorrowHours(), target);
}

int MarkerState::voucherOf(int type) {
  switch (type) {
    case Enums::ShopType_Money:
      return 270;
    case Enums::ShopType_Mystical:
      return 275;
    case Enums::ShopType_Gem:
      return 276;
    default:
      return 0;
  }
}

int MarkerState::refeashItemCount() const {
  const int voucher = voucherOf(Type());
  return voucher ? Global::bagMgr()->getItemCountById(voucher) : 0;
}

}  // namespace pelor
