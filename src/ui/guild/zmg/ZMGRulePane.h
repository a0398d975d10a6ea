#pragma once

#include "ui/toolkit/popups/RulePane.h"

namespace pelor::ui::guild {

/// How the guild race is run, popped up by the rules button of its message bar.
class ZMGRulePane : public RulePane {
 public:
  static constexpr double Height = 310;

  ZMGRulePane();
};

}  // namespace pelor::ui::guild
