#pragma once

#include "ui/toolkit/popups/RulePane.h"

namespace pelor::ui::climb {

/// The tower's rules, popped up modal from its rules button.
class ClimbRulePane : public RulePane {
 public:
  ClimbRulePane();
};

}  // namespace pelor::ui::climb
