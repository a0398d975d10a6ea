#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {

class GameButton;
class GameImageButton;

namespace ui::login {

class AccountForm;
class BoundInput;

/// Ties the visitor account to an e-mail address and a password, for a one-time reward.
class BoundAccountLayer : public GameWindows {
 public:
  BoundAccountLayer();

 protected:
  void initialize() override;

 private:
  void addReward();
  void bind();
  void showBound();
  void claim();

  Ref<AccountForm> form_;
  Ref<BoundInput> mail_;
  Ref<BoundInput> password_;
  Ref<GameButton> bindButton_;
  Ref<GameImageButton> claimButton_;
};

}  // namespace ui::login

}  // namespace pelor
