#pragma once

#include <optional>

#include "engine/controls/Control.h"
#include "ui/toolkit/buttons/ClickSound.h"

namespace pelor {

class TouchEvent;

/// How far a finger may stray, in stage units, and still count as resting.
inline constexpr Point tapTolerance{25, 15};

/// A plain container that reports a tap on its children.
///
/// Events: `Triggered`, with the stage `Point` of the release.
class SpriteButton : public Control, public ClickSound {
 public:
  void abandonTouch(int touchId) override;

  /// Free for the button's owner.
  Value arg;

 protected:
  virtual void touchHandler(TouchEvent& event);

  void onCreate() override;
  void onDispose() override;

 private:
  std::optional<int> touchId_;
};

}  // namespace pelor
