/*
 * Hands the race's three rule texts and its fixed height to RulePane.
 */
#include "ui/guild/zmg/ZMGRulePane.h"

#include "game/data/Lang.h"

namespace pelor::ui::guild {

ZMGRulePane::ZMGRulePane()
    : RulePane(RuleTexts{Lang::Arena_Rules(), Lang::ZMGFightRule(), Lang::ZMGRules()}, Height) {}

}  // namespace pelor::ui::guild
