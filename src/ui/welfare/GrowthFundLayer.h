#pragma once

#include "ui/welfare/TwoTabFace.h"

namespace pelor::ui::welfare {

/// The growth fund and the all-player welfare, one tab each. Opened from its button in the hall's
/// column, with no argument.
class GrowthFundLayer : public TwoTabFace {
 public:
  enum Tab { Fund = 0, Welfare = 1 };

  GrowthFundLayer();

 protected:
  std::vector<std::string> tabLabels() const override;
  Ref<WelfarePage> makePage(int tab) override;
};

}  // namespace pelor::ui::welfare
