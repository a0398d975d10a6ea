#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class Control;

/// The control whose `Triggered` for a tap on it is being heard right now: what its listeners do,
/// they do for that tap. While one control's trigger triggers another, the inner one; empty between
/// triggers, and once the control is disposed.
Ref<Control> triggeringControl();

/// Makes `control` the one triggering for as long as the scope lasts. A control that dispatches
/// `Triggered` for a tap does so within one.
class TriggerScope {
 public:
  explicit TriggerScope(Control& control);
  ~TriggerScope();
  TriggerScope(const TriggerScope&) = delete;
  TriggerScope& operator=(const TriggerScope&) = delete;

 private:
  Weak<Control> outer_;
};

}  // namespace pelor
