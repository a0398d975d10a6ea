/*
 * Builds the shared rules pane from three language texts and adds no behaviour.
 */
#include "ui/climb/ClimbRulePane.h"

#include "game/data/Lang.h"

namespace pelor::ui::climb {

ClimbRulePane::ClimbRulePane()
    : RulePane(RuleTexts{Lang::Arena_Rules(), Lang::Climb_titleRules(), Lang::Climb_Rules()}) {}

}  // namespace pelor::ui::climb
