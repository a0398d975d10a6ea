#pragma once

#include <string>
#include <utility>

#include "engine/base/Event.h"
#include "engine/render/Geometry.h"
#include "engine/runtime/Input.h"

namespace pelor {

/// The mouse wheel turned. It bubbles from the object under the pointer.
class WheelEvent : public Event {
 public:
  static constexpr EventType Wheel = "wheel";

  WheelEvent(Point position, Point notches)
      : Event(Wheel, true), position_(position), notches_(notches) {}

  /// Global.
  Point position() const { return position_; }
  /// x is positive to the right, y away from the user, which scrolls towards the top.
  Point notches() const { return notches_; }

 private:
  Point position_;
  Point notches_;
};

// The following bubble from the object that has the stage's focus, or else go to the stage.

class KeyEvent : public Event {
 public:
  static constexpr EventType KeyDown = "keyDown";

  explicit KeyEvent(KeyInput input) : Event(KeyDown, true), input_(input) {}

  Key key() const { return input_.key; }
  Modifiers modifiers() const { return input_.modifiers; }

 private:
  KeyInput input_;
};

class TextEvent : public Event {
 public:
  /// Finished text was typed.
  static constexpr EventType Typed = "textTyped";
  /// The text that an input method is still composing has changed; empty text ends it.
  static constexpr EventType Composing = "textComposing";

  TextEvent(EventType type, std::string text, int cursor = 0)
      : Event(type, true), text_(std::move(text)), cursor_(cursor) {}

  const std::string& text() const { return text_; }
  /// While composing: in code points from the start of the text.
  int cursor() const { return cursor_; }

 private:
  std::string text_;
  int cursor_;
};

/// Plain events to the object that gains or loses the focus. They do not bubble.
struct FocusEvent {
  static constexpr EventType FocusIn = "focusIn";
  static constexpr EventType FocusOut = "focusOut";
};

}  // namespace pelor
