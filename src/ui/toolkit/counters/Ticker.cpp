/*
 * Holds at most one repeating call, disposing of the old one before storing the next.
 */
#include "ui/toolkit/counters/Ticker.h"

#include "engine/display/Juggler.h"

namespace pelor {

void Ticker::start(double intervalSeconds, Callback<void()> call) {
  stop();
  call_ = juggler().repeatCall(std::move(call), intervalSeconds);
}

}  // namespace pelor
