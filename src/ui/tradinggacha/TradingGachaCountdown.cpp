/*
 * Prepares a countdown with its wording, then either shows the ended text or starts the clock.
 */
#include "ui/tradinggacha/TradingGachaCountdown.h"

#include "game/data/Lang.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"

namespace pelor::ui::tradinggacha {

void countDown(GameTimeCtlSelf& countdown, double end, bool running) {
  countdown.setTextModle(Lang::MarketGoodsTime());
  if (!running) return countdown.setText(Lang::Halloween_npc_2());
  // Registered before endTime, so a completion raised while the count starts is caught too.
  countdown.on(Event::Complete, &countdown,
               [&countdown] { countdown.setText(Lang::Halloween_npc_2()); });
  countdown.endTime(end);
}

}  // namespace pelor::ui::tradinggacha
