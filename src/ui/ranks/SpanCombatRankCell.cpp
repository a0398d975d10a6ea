#include "ui/ranks/SpanCombatRankCell.h"

#include "game/data/Lang.h"

namespace pelor::ui::ranks {

SpanCombatRankCell::SpanCombatRankCell() : SpanPlayerRow(&Lang::SpanRank_CombatScore) {}

}  // namespace pelor::ui::ranks
