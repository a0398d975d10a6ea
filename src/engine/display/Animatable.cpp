/*
 * Takes an object off its jugglers, last first, until the list that they keep is empty.
 */
#include "engine/display/Animatable.h"

#include "engine/display/Juggler.h"

namespace pelor {

void Animatable::leaveJugglers() {
  if (jugglers_.empty()) return;
  const auto self = refCast<Animatable>(dynamic_cast<Object*>(this));
  while (!jugglers_.empty()) jugglers_.back()->remove(self);
}

}  // namespace pelor
