#pragma once

#include "ui/toolkit/buttons/GameButton.h"

namespace pelor {

class DelayedCall;

/// A text button that also reports being held for a second.
///
/// Events: `GameEvent::LONG_PRESS_BEGAIN`, and then `LONG_PRESS_END` exactly once, when the touch
/// ends or strays.
class LongPressButton : public GameButton {
 public:
  using GameButton::GameButton;

 protected:
  void onCreate() override;
  void touchHandler(TouchEvent& event) override;
  void onRemovedFromStage() override;

 private:
  void beginLongPress();
  void endLongPress();

  Ref<DelayedCall> holdTimer_;
  bool isHeld_ = false;
};

}  // namespace pelor
