#include "engine/controls/TriggeringControl.h"

#include <utility>

#include "engine/controls/Control.h"

namespace pelor {
namespace {

// The display list owns the control; this only names it while its trigger is heard.
Weak<Control> triggering;

}  // namespace

Ref<Control> triggeringControl() {
  const Ref<Control> control = triggering.lock();
  return control && !control->isDisposed() ? control : nullptr;
}

TriggerScope::TriggerScope(Control& control)
    : outer_(std::exchange(triggering, Ref<Control>(&control))) {}

TriggerScope::~TriggerScope() {
  triggering = outer_;
}

}  // namespace pelor
