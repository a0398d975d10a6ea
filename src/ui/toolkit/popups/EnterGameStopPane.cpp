/*
 * Fills a notice box with the local month, day, hour and minute of an opening time.
 */
#include "ui/toolkit/popups/EnterGameStopPane.h"

#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor {

void EnterGameStopPane::onCreate() {
  NoticeBox::onCreate();
  // It stays until the root clears the pop-ups.
  WayOut::keep(*this, KeptBy::Notice);
  // Multiplying by a double avoids the overflow that an int product would reach above 2147483
  // seconds.
  const auto opening = Common::localTime(openTime_ * 1000.0);
  addMessage(Common::Substitute(Lang::CreateRoleText_Content(), opening.month, opening.day,
                                opening.hour, opening.minute));
}

}  // namespace pelor
