#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::ui::hall {

/// The button that opens and closes the hall menu. It flips its picture at each tap that it
/// accepts, and ignores taps while the menu moves.
class MenuSwitch : public GameImageButton {
 public:
  static constexpr double size = 89;

  /// Shows the picture of the current state. Calling it again changes nothing else.
  void init();

  /// Acts as a tap, unless taps are ignored.
  void tap();

  bool isOpen() const { return isOpen_; }
  /// While set, taps are ignored.
  bool isOutsideMoving = false;
  /// Called after each accepted tap, once the picture shows the new state.
  Callback<void()> callbackFn;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  bool isOpen_ = false;
};

}  // namespace pelor::ui::hall
