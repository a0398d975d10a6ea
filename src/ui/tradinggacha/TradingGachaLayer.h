#pragma once

#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameLabel;
class GameList;
class GameTimeCtlSelf;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// The trading gacha's exchange: the player's holdings of every item that an offer asks for,
/// refreshed with each change of the bag, the time left until a day after the event's end (with a
/// line saying so, as the hub counts to the end itself), and the offers side by side. It reads the
/// event when it opens; a later push shows once it is reopened.
class TradingGachaLayer : public GameWindows {
 public:
  TradingGachaLayer();
  ~TradingGachaLayer() override;

  const std::vector<Ref<TriggeredIcon>>& holdings() const { return holdings_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }
  /// Says that the count runs a day past the fair's end, which the hub counts to.
  const Ref<GameLabel>& countdownNote() const { return countdownNote_; }
  const Ref<GameList>& list() const { return list_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void showHoldings();

  std::vector<Ref<TriggeredIcon>> holdings_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<GameLabel> countdownNote_;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::tradinggacha
