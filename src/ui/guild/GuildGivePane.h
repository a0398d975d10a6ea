#pragma once

#include <array>

#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameLabel;
class GameTimeCtl;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

class GuildGiveItemPane;

/// The guild supply: power bought with silver or gold as often a day as the VIP level allows, one
/// count for all three foods, and the guild's cake, which any member opens for the whole guild.
/// It hears the day's count and the cake's opening from the model; a cake that another member
/// opened shows once the player taps its open button or opens the supply again. The server has
/// the last word on every purchase: a refusal changes nothing and says nothing.
class GuildGivePane : public DialogFrame {
 public:
  static constexpr double Width = 590;
  static constexpr double Height = 330;

  GuildGivePane();
  ~GuildGivePane() override;

  /// The day's allowance of the effective VIP level, less what has been used; 0 without its row.
  static int remainingSupply();

  const std::array<Ref<GuildGiveItemPane>, 3>& foods() const { return foods_; }
  const Ref<TitleLabel>& count() const { return count_; }
  /// Empty while the cake is closed.
  const Ref<GameTimeCtl>& countdown() const { return countdown_; }
  const Ref<GameLabel>& description() const { return description_; }

  /// As a tap on the food's picture: asks, checks the currency, and buys one.
  void buy(int type);
  /// As a tap on the cake's open button.
  void openCake();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void redrawCount();
  void redrawCake();
  void onCountdownEnd();
  void send(int type);

  std::array<Ref<GuildGiveItemPane>, 3> foods_;
  Ref<TitleLabel> count_;
  Ref<GameLabel> description_;
  Ref<GameTimeCtl> countdown_;
  InFlight buying_;
};

}  // namespace pelor::ui::guild
