#pragma once

namespace pelor {

class Control;

/// Draws the invalid controls on a stage whenever it dispatches `Stage::Validate`, parents before
/// their children. Only `Control` uses it. It keeps no control alive.
class ValidationQueue {
 public:
  /// Ignores a control that is off the stage.
  static void add(Control& control);

 private:
  static void process();
};

}  // namespace pelor
