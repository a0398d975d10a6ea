/*
 * Hands the arena, fight and mine rule texts to the base pane, in that order.
 */
#include "ui/mines/MineralRulePane.h"

#include "game/data/Lang.h"

namespace pelor::ui::mines {

MineralRulePane::MineralRulePane()
    : RulePane(RuleTexts{Lang::Arena_Rules(), Lang::Mineral_FightRule(), Lang::Mineral_Rules()}) {}

}  // namespace pelor::ui::mines
