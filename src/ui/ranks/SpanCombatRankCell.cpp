/*
 * Sets the columns and score title of the shared player row for the combat board, and names no
 * reward bands.
 */
#include "ui/ranks/SpanCombatRankCell.h"

#include "game/data/Lang.h"

namespace pelor::ui::ranks {

SpanCombatRankCell::SpanCombatRankCell()
    : PlayerBoardCell({.width = Width,
                       .headX = 88,
                       .nameX = 172,
                       .nameWidth = 140,
                       .scoreTitle = &Lang::SpanRank_CombatScore}) {}

}  // namespace pelor::ui::ranks
