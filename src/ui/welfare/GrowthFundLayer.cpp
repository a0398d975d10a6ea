#include "ui/welfare/GrowthFundLayer.h"

#include "game/data/Lang.h"
#include "ui/welfare/AllPlayerRewardPane.h"
#include "ui/welfare/GrowthFunPane.h"

namespace pelor::ui::welfare {

std::vector<std::string> GrowthFundLayer::tabLabels() const {
  return {Lang::GrowthFund(), Lang::AllPlayerReward()};
}

Ref<WelfarePage> GrowthFundLayer::makePage(int tab) {
  const Ref<TwoTabFace> self{this};
  if (tab == Fund) return make<GrowthFunPane>(self);
  return make<AllPlayerRewardPane>(self);
}

}  // namespace pelor::ui::welfare
