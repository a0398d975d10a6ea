/*
 * Compares the promotion's start with the clock and leaves one delayed call while the start lies
 * ahead.
 */
#include "ui/gamble/Promotion.h"

#include <cmath>

#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"

namespace pelor::ui::gamble {

bool promotionBegun(Ref<DelayedCall>& pending, Callback<void()> again) {
  // The clock is cut to whole seconds, so the wait is not too short: for a start at 1,000 and a
  // clock of 997.8 it is 3, which ends at 1,000.8.
  const double wait = Global::dataMgr()->gambleProStartTime() - std::trunc(Common::nowSeconds());
  if (wait <= 0) return true;
  if (!pending) pending = juggler().delayCall(std::move(again), wait);
  return false;
}

}  // namespace pelor::ui::gamble
