#include "ui/welfare/GrowthFundLayer.h"

#include "game/data/Lang.h"
#include "ui/welfare/AllPlayerRewardPane.h"
#include "ui/welfare/GrowthFunPane.h"

namespace pelor::ui::welfare {
namespace {

/// The requests of every window of this kind, for as long as the process runs.
FaceRequests& kindRequests() {
  static FaceRequests shared;
  return shared;
}

}  // namespace

GrowthFundLayer::GrowthFundLayer() : TwoTabFace(kindRequests()) {}

std::vector<std::string> GrowthFundLayer::tabLabels() const {
  return {Lang::GrowthFund(), Lang::AllPlayerReward()};
}

Ref<WelfarePage> GrowthFundLayer::makePage(int tab) {
  const Ref<TwoTabFace> self{this};
  if (tab == Fund) return make<GrowthFunPane>(self);
  return make<AllPlayerRewardPane>(self);
}

}  // namespace pelor::ui::welfare
