#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameButton;
class GameLabel;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::guild {

class ZMGNodeDate;

/// The bet on one guild of the race, 400 by 260: the stake that the player's level sets, in silver,
/// and the win in guild currency. It goes once a bet is placed, also one placed elsewhere.
class BetPane : public DialogFrame {
 public:
  static constexpr double Width = 400;
  static constexpr double Height = 260;

  explicit BetPane(Ref<ZMGNodeDate> zmgInfo);
  ~BetPane() override;

  const Ref<GameLabel>& message() const { return message_; }
  const Ref<ResIconLabel>& price() const { return price_; }
  const Ref<GameButton>& betButton() const { return bet_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void refresh();
  void onBet();
  void leave();

  Ref<ZMGNodeDate> zmgInfo_;
  /// The stake in silver; none for a player level that the sheet lacks.
  std::optional<std::int64_t> stake_;
  Ref<GameLabel> message_;
  Ref<ResIconLabel> price_;
  Ref<GameButton> bet_;
};

}  // namespace pelor::ui::guild
