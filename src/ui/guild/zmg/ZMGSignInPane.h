#pragma once

#include "game/records/ResourceDB.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameButton;
class GameTimeCtlSelf;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// Where a member of a racing guild signs in for the race and then inspires it once with silver
/// and once with gold, 584 by 320. It asks for the player's standing at opening and goes if the
/// server refuses; its close button is there from the first frame.
class ZMGSignInPane : public DialogFrame {
 public:
  static constexpr double Width = 584;
  static constexpr double Height = 320;
  /// The bundle that the gold inspiring grants.
  static constexpr int GoldRewardBundle = 50500;

  ZMGSignInPane();
  ~ZMGSignInPane() override;

  const Ref<GameButton>& signInButton() const { return signIn_; }
  const Ref<GameButton>& moneyButton() const { return money_; }
  const Ref<GameButton>& goldButton() const { return gold_; }
  const Ref<TitleLabel>& guildPower() const { return guildPower_; }
  const Ref<TitleLabel>& myPower() const { return myPower_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  enum class Kind { Money, Gold };

  void onReady(int result, int joined, int guildScore, int ownScore, int moneyBonus, int goldBonus);
  void build();
  void redraw();
  void onSignIn();
  void inspire(Kind kind);
  void send(Kind kind);
  void leave();

  bool built_ = false;
  bool joined_ = false;
  int guildScore_ = 0;
  int ownScore_ = 0;
  int moneyBonus_ = 0;
  int goldBonus_ = 0;
  /// A refused inspiring keeps its button off until the pane is opened again.
  bool moneyRefused_ = false;
  bool goldRefused_ = false;
  InFlight signingIn_;
  InFlight inspiring_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<TitleLabel> guildPower_;
  Ref<TitleLabel> myPower_;
  Ref<GameButton> signIn_;
  Ref<GameButton> money_;
  Ref<GameButton> gold_;
};

}  // namespace pelor::ui::guild
