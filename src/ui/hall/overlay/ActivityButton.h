#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class DelayedCall;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::hall {

/// A picture button of the hall that opens one feature's window, with the red dot of its rule. The
/// timed-event button draws attention with an animation while the list holds unseen entries.
class ActivityButton : public Sprite {
 public:
  /// Builds the button. Call it once, right after construction. The picture is "hall/" followed
  /// by `imgId`.
  void init(int actionId, int imgId);

  int actionId() const { return actionId_; }
  bool hasTalent() const { return talent_ != nullptr; }
  /// The control that takes the taps: a picture button, or a container with the animation.
  const Ref<DisplayObject>& button() const { return button_; }

 protected:
  void onDispose() override;

 private:
  void showAttention();
  void showPlain();
  void onNewActivate();
  void registerGuide();
  void listenForRule();
  void evaluate();
  void showTalent(bool shows);
  void scheduleGambleCheck();
  void onTap();

  int actionId_ = 0;
  int imgId_ = 0;
  Ref<DisplayObject> button_;
  Ref<MovieClip> clip_;
  Ref<DisplayObject> talent_;
  Ref<DelayedCall> gambleCheck_;
  /// Set once a re-check has been scheduled, until the dot has shown.
  bool gambleCheckScheduled_ = false;
};

}  // namespace pelor::ui::hall
