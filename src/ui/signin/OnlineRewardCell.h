#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class DelayedCall;
class GameButton;
class GameLabel;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::signin {

/// One step of the reward for time online: its title, its reward, and for the current step the
/// time left until it may be claimed, then the claim button.
///
/// The claim goes through the activity manager, which closes the window on success. The button is
/// off from the send until the answer, and only a step that the sheet knows offers it.
class OnlineRewardCell : public Sprite {
 public:
  enum Role { Current, Next, Last, Previous };

  static constexpr double Width = 150;

  /// Shows the step in its role; `claimTime` is a server time in seconds (0 for the steps that are
  /// not claimed from here). Any countdown running is stopped first.
  void reset(int stepId, int claimTime, Role role);

 protected:
  void onDispose() override;

 private:
  void showIcon(int stepId);
  void makeClaimControls();
  void tick();
  void showButton();
  void onClaim();

  Ref<GameLabel> title_;
  Ref<TriggeredIcon> icon_;
  Ref<GameButton> button_;
  Ref<GameLabel> countdown_;
  Ref<DelayedCall> ticking_;
  /// In milliseconds of the server clock.
  double claimTime_ = 0;
  bool hasRow_ = false;
  InFlight claiming_;
};

}  // namespace pelor::ui::signin
