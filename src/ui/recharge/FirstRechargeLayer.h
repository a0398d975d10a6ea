#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The gift for the first recharge. Until something has been recharged its button leads to the
/// VIP window; once a recharge has been credited it claims the gift, which ends it.
class FirstRechargeLayer : public GameWindows {
 public:
  /// The gift's bundle of rewards.
  static constexpr int FirstRechargeId = 50000;
  static constexpr double Width = 800;

  FirstRechargeLayer();

  /// Returns along the chain; the VIP window only pops up, over the window that follows it in the
  /// chain if there is one, and otherwise over the town, so this one goes too.
  void close() override;

  /// The way back for the gift opened in place of the VIP window: to the VIP window again, over the
  /// window that it stood over, if any.
  static ReturnChain backToVipWindow();

  const Ref<GameButton>& button() const { return button_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void addGifts(double offset);
  void showClaimable();
  void onFirstRecharge();
  void onButton();
  void stopButtonClip();

  Ref<GameButton> button_;
  Ref<MovieClip> buttonClip_;
};

}  // namespace pelor::ui::recharge
