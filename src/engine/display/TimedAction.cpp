#include "engine/display/TimedAction.h"

#include "engine/display/Juggler.h"

namespace pelor {

void TimedAction::restart() {
  const Ref<TimedAction> self = this;
  // Leaving first makes it wait for the next tick, like anything new.
  cancel();
  rewind();
  if (const auto juggler = lastJuggler_.lock()) juggler->add(self);
}

void TimedAction::onDispose() {
  cancel();
  Object::onDispose();
}

}  // namespace pelor
