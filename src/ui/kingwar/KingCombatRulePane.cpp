/*
 * Fills the shared rules pop-up with three language texts and adds no behaviour.
 */
#include "ui/kingwar/KingCombatRulePane.h"

#include "game/data/Lang.h"

namespace pelor::ui::kingwar {

KingCombatRulePane::KingCombatRulePane()
    : RulePane(RuleTexts{Lang::Arena_Rules(), Lang::KingCombatRule(), Lang::KingCombatRules()}) {}

}  // namespace pelor::ui::kingwar
