#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Control;
class GameButton;
class GameLabel;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::signin {

/// The monthly sign-in, and beside it, while the server runs one, the recharge sign-in. Whether the
/// second tab is there is decided when the window opens; each tab builds its page anew when it is
/// chosen, and its counter follows the page's claims. The window hears no pushes.
class LoginRewardLayer : public GameWindows {
 public:
  LoginRewardLayer() : GameWindows(710, 430) {}

  /// Whether the recharge sign-in runs now, by the server's clock.
  static bool hasRechargeSignIn();

  int selectedTab() const { return tab_; }
  const Ref<Control>& page() const { return page_; }

 protected:
  void initialize() override;
  void changeIndex(int oldIndex, int nowIndex) override;
  void onDispose() override;

 private:
  void refreshCounter();

  Ref<GameLabel> message_;
  Ref<TitleLabel> counter_;
  Ref<GameButton> recharge_;
  Ref<Control> page_;
  int tab_ = 0;
};

}  // namespace pelor::ui::signin
