#pragma once

#include <utility>

#include "engine/base/Event.h"
#include "engine/display/Touch.h"
#include "engine/runtime/Input.h"

namespace pelor {

/// `Event::Touch`: one touch has changed; each finger has its own events.
///
/// It goes to the touch's target and then up through the ancestors that the target had when the
/// touch began, so a listener hears just the touches on its own subtree, each to its end.
class TouchEvent : public Event {
 public:
  explicit TouchEvent(pelor::Touch touch, Modifiers modifiers = {})
      : Event(Event::Touch, true), touch_(std::move(touch)), modifiers_(modifiers) {}

  const pelor::Touch& touch() const { return touch_; }
  TouchPhase phase() const { return touch_.phase; }
  Modifiers modifiers() const { return modifiers_; }

 private:
  pelor::Touch touch_;
  Modifiers modifiers_;
};

}  // namespace pelor
