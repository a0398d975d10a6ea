#pragma once

#include "ui/toolkit/popups/RulePane.h"

namespace pelor::ui::tradinggacha {

/// The trading gacha's rules: the event's description, as the last push told it, under the rules
/// heading. Empty before any push.
class TradingGachaRulePane : public RulePane {
 public:
  TradingGachaRulePane();
  ~TradingGachaRulePane() override;
};

}  // namespace pelor::ui::tradinggacha
