#pragma once

#include "ui/ranks/SpanPlayerRow.h"

namespace pelor::ui::ranks {

/// A row of the combat-score board: a player and the combat score of its best five heroes.
class SpanCombatRankCell : public SpanPlayerRow {
 public:
  SpanCombatRankCell();
};

}  // namespace pelor::ui::ranks
