#pragma once

#include "ui/toolkit/boards/PlayerBoardCell.h"

namespace pelor::ui::ranks {

/// A row of the player board, 570 wide: a player, its points and what its rank wins, four rewards
/// at most.
class SpanRankCell : public PlayerBoardCell {
 public:
  static constexpr double Width = 570;
  static constexpr int MostRewards = 4;

  SpanRankCell();
  ~SpanRankCell() override;
};

}  // namespace pelor::ui::ranks
