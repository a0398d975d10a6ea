#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameButton;
}

namespace pelor::ui::guild {

/// Asks whether to open the guild's cake for everybody: its price, 2500 gold or a cake key from
/// the bag (the server takes which), and what opening it gives. One opening is asked for at a
/// time; a refusal, whatever its code, says the cake is open already and closes the pane.
class OpenCakeConfirmPane : public SpritePane {
 public:
  static constexpr double Width = 344;
  static constexpr double Height = 233;
  static constexpr int Price = 2500;
  static constexpr int RewardPower = 400;
  static constexpr int RewardSilver = 400000;

  /// `type` is the food whose column asked: the cake.
  explicit OpenCakeConfirmPane(int type);
  ~OpenCakeConfirmPane() override;

  const Ref<GameButton>& confirmButton() const { return confirm_; }
  void confirm();

  /// Whether an opening sent from any confirmation still waits for its reply: it outlives the
  /// pane, which the player may close meanwhile.
  static bool isOpening();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void close();

  int type_;
  Ref<GameButton> confirm_;
};

}  // namespace pelor::ui::guild
