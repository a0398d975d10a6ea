#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"

namespace pelor {

class DisplayObject;

enum class TouchPhase {
  Began,
  Moved,
  Ended,
  /// Over without a release: the system took the touch away, or a scroller took it over. Whoever
  /// follows a touch lets go of it here too, but does not act.
  Cancelled,
  /// The mouse moved over the target with its button up.
  Hover,
  /// It is no longer over the object that hears this.
  HoverEnded,
};

/// One finger, or the mouse. Positions are global.
struct Touch {
  /// The same from `Began` to the end. The mouse is 0.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Point position;
  Point previousPosition;
  Point startPosition;
  /// The stage's `elapsedTime`, in seconds.
  double time = 0;
  /// What the touch began on. It stays the target wherever the touch moves.
  Ref<DisplayObject> target;

  /// `Ended` or `Cancelled`.
  bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  /// The position, and the way since the last event, in the coordinates of `space`.
  Point locationIn(const Ref<DisplayObject>& space) const;
  Point movementIn(const Ref<DisplayObject>& space) const;

  /// Whether the position lies on a visible, touchable part of `object`, whatever covers it.
  bool isInside(const Ref<DisplayObject>& object) const;
};

}  // namespace pelor
