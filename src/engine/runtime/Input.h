#pragma once

#include <string>

namespace pelor {

// Input as plain data. The window produces it, the display list consumes it, and tests inject it.
// Positions are pixels of the drawable surface, from its top left corner.

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

enum class PointerPhase {
  Down,
  Move,  ///< Moved while down.
  Up,
  Hover,  ///< The mouse moved with its button up.
  Cancel  ///< The press ended without a release, as when the window is minimised.
};

/// The left mouse button or one finger.
struct PointerInput {
  static constexpr int MOUSE_ID = 0;

  PointerPhase phase = PointerPhase::Down;
  double x = 0;
  double y = 0;
  /// Stays the same from Down to Up. Fingers count from 1.
  int id = MOUSE_ID;
  Modifiers modifiers = {};
};

/// A turn of the mouse wheel, in notches, at the pointer's position.
struct WheelInput {
  double x = 0;
  double y = 0;
  double deltaX = 0;  ///< Positive to the right.
  double deltaY = 0;  ///< Positive away from the user, which scrolls towards the top.
};

/// The keys that edit text. Characters arrive through `InputSink::onText`, and Esc is the
/// application's back key.
enum class Key { Backspace, Delete, Enter, Tab, Left, Right, Up, Down, Home, End, A, C, V, X };

/// A key went down, or repeats because it is held.
struct KeyInput {
  Key key = Key::Enter;
  Modifiers modifiers = {};
};

/// Text that an input method is still composing. It replaces the previous composition; empty text
/// ends it. The finished text arrives through `InputSink::onText`.
struct CompositionInput {
  std::string text;
  int cursor = 0;  ///< In code points from the start of `text`.
};

/// Receives the player's input.
class InputSink {
 public:
  virtual ~InputSink() = default;

  virtual void onPointer(const PointerInput& input) = 0;
  virtual void onWheel(const WheelInput& input) = 0;
  virtual void onKey(const KeyInput& input) = 0;
  /// Typed or composed UTF-8 text. Arrives only while text input is started.
  virtual void onText(const std::string& text) = 0;
  virtual void onComposition(const CompositionInput& input) = 0;
};

}  // namespace pelor
