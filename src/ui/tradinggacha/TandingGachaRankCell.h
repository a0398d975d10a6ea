#pragma once

#include "ui/toolkit/boards/PlayerBoardCell.h"

namespace pelor::ui::tradinggacha {

/// A row of the trading gacha's player board, 560 wide, with the event's reward bands: four
/// rewards at most.
class TandingGachaRankCell : public PlayerBoardCell {
 public:
  static constexpr double Width = 560;
  static constexpr int MostRewards = 4;

  TandingGachaRankCell();
  ~TandingGachaRankCell() override;
};

}  // namespace pelor::ui::tradinggacha
