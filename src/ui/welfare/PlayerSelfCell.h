#pragma once

#include "ui/welfare/ClaimCell.h"

namespace pelor::ui::welfare {

/// One day of the returning player's own rewards.
struct DayReward {
  /// From 0 for the first day.
  int index = 0;
  int itemId = 0;
};

/// A day's reward: the item and the day's number. Only a returning player may take one, the day
/// after the last taken, and only while the server says that today's is due.
class PlayerSelfCell : public RowOf<DayReward, ClaimCell> {
 public:
  /// `taken` counts the days already claimed.
  static ClaimState stateOf(int index, int taken, bool isReturner, bool isDue);

 protected:
  void commitData() override;
};

}  // namespace pelor::ui::welfare
