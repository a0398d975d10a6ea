/*
 * Converts a touch's global positions into an object's own coordinates.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"

namespace pelor {

Point Touch::locationIn(const Ref<DisplayObject>& space) const {
  return space->globalToLocal(position);
}

Point Touch::movementIn(const Ref<DisplayObject>& space) const {
  // Both points are converted, so the translation of `space` cancels out.
  return space->globalToLocal(position) - space->globalToLocal(previousPosition);
}

bool Touch::isInside(const Ref<DisplayObject>& object) const {
  // Tested first, since a flattened matrix has no inverse.
  return object->globalMatrix().isInvertible() && object->hitTest(locationIn(object));
}

}  // namespace pelor
