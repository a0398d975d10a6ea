#pragma once

#include "ui/toolkit/popups/RulePane.h"

namespace pelor::ui::kingwar {

/// How the king war is fought, popped up by the rules button of its main window.
class KingCombatRulePane : public RulePane {
 public:
  KingCombatRulePane();
};

}  // namespace pelor::ui::kingwar
