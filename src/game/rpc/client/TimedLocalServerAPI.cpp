/*
 * Pumps the local server from a repeating timer, which starts after the base and stops before it.
 */
#include "game/rpc/client/TimedLocalServerAPI.h"

namespace pelor {

void TimedLocalServerAPI::start(const Ref<LocalRequestHandler>& handler) {
  LocalServerAPI::start(handler);
  timer_.repeat(pumpIntervalMillis, {this, &TimedLocalServerAPI::pump});
}

void TimedLocalServerAPI::shutdown() {
  timer_.stop();
  LocalServerAPI::shutdown();
}

}  // namespace pelor
