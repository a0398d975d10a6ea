/*
 * Forwards delayed calls and the version text to the current Environment, which is looked up anew
 * at each call.
 */
#include "game/data/common/Application.h"

#include <utility>

#include "game/data/Environment.h"

namespace pelor::Common {

Ref<Object> delayCallFunction(Callback<void()> function, double seconds) {
  return Environment::current().delayCall(std::move(function), seconds);
}

std::string getCurrentApplicationVersion() {
  return Environment::current().versionLabel();
}

}  // namespace pelor::Common
