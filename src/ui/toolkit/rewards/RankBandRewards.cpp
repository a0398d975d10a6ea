/*
 * Shows a title and under it a row of icons for the rewards of the band that a rank falls in.
 * `setRank` may be called again and again: it looks the band up, gathers the rewards to show, and
 * fits the row of icons to them, reusing those already there. A tap on an icon opens its card.
 */
#include "ui/toolkit/rewards/RankBandRewards.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

/// The icons stand under the title.
constexpr double iconsY = 24;

void showCard(const Ref<IiconBaseData>& reward) {
  if (reward) Global::windowMgr()->toopTip(make<MonsterTooltip>(reward));
}

}  // namespace

RankBandRewards::RankBandRewards(BandLookup lookup, int board, int most)
    : lookup_(lookup), board_(board), most_(most) {}

RankBandRewards::~RankBandRewards() = default;

void RankBandRewards::onCreate() {
  Sprite::onCreate();
  add<GameLabel>({}, Lang::SpanRank_RankAward(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
}

void RankBandRewards::setRank(int rank) {
  const auto band = lookup_ ? lookup_(board_, rank) : nullptr;
  std::vector<Ref<ResourceDB>> shown;
  if (band) {
    for (const auto& reward : band->rewards) {
      // The limit counts only the rewards kept, so an absent one takes no place.
      if (static_cast<int>(shown.size()) == most_) break;
      if (reward) shown.push_back(reward);
    }
  }
  // Surplus icons go from the end, so the rest keep their places. Without a lookup or a band, all
  // go.
  while (icons_.size() > shown.size()) {
    icons_.back()->dispose();
    icons_.pop_back();
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i == icons_.size()) {
      const auto icon = add<TriggeredIcon>({.x = IconStep * static_cast<double>(i), .y = iconsY});
      icon->setScaleOff(IconScale);
      icon->callBackFun = {this, &showCard};
      icons_.push_back(icon);
    }
    icons_[i]->setData(shown[i]);
  }
}

}  // namespace pelor
