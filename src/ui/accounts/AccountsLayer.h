#pragma once

#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class TextInput;
}  // namespace pelor

namespace pelor::ui::accounts {

/// The player's own invite code, and until one has been redeemed, an input for a friend's. What
/// the server makes of a code shows as a toast; the input goes at the next opening once the server
/// has marked the player as invited.
class AccountsLayer : public GameWindows {
 public:
  const Ref<TextInput>& input() const { return input_; }
  const Ref<GameLabel>& caption() const { return caption_; }
  const Ref<GameButton>& okButton() const { return ok_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void submit();
  void onSubmitted(int result);

  Ref<TextInput> input_;
  Ref<GameLabel> caption_;
  Ref<GameButton> ok_;
  /// A second tap before the answer would send the code again, and its refusal would hide the
  /// first one's success.
  InFlight submitting_;
};

}  // namespace pelor::ui::accounts
