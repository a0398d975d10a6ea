#pragma once

#include "ui/toolkit/popups/RulePane.h"

namespace pelor::ui::mines {

/// The mines' rules, shown as the tooltip.
class MineralRulePane : public RulePane {
 public:
  MineralRulePane();
};

}  // namespace pelor::ui::mines
