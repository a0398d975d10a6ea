#pragma once

#include "ui/toolkit/boards/PlayerBoardCell.h"

namespace pelor::ui::ranks {

/// A row of the combat-score board, 570 wide: a player and the combat score of its best five
/// heroes.
class SpanCombatRankCell : public PlayerBoardCell {
 public:
  static constexpr double Width = 570;

  SpanCombatRankCell();
};

}  // namespace pelor::ui::ranks
