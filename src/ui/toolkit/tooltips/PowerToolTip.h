#pragma once

#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/tooltips/InfoCard.h"

namespace pelor {

class GameLabel;

/// The card of the player's stamina: the day's purchases, and a running account of its recovery.
class PowerToolTip : public InfoCard {
 public:
  PowerToolTip() : InfoCard(250) {}

 protected:
  void onCreate() override;

 private:
  Ref<GameLabel> addLine(std::string text = "");
  void refresh();

  double nextY_ = 0;
  Ref<GameLabel> clock_;
  /// Both are empty on a card that was opened at full stamina.
  Ref<GameLabel> nextPoint_;
  Ref<GameLabel> allPoints_;
  Ticker ticker_;
};

}  // namespace pelor
