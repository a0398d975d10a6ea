/*
 * Shows the rewards that a place on one board wins, as a row of icons under a title. The board and
 * the limit are fixed at construction, and each setRank looks up the band for the new rank and
 * fits the icons to it. A rank without a band leaves the title alone.
 */
#include "ui/tradinggacha/TradingRankRewards.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::tradinggacha {
namespace {

/// The icons stand under the title.
constexpr double iconsY = 24;

void showCard(const Ref<IiconBaseData>& reward) {
  if (reward) Global::windowMgr()->toopTip(make<MonsterTooltip>(reward));
}

}  // namespace

TradingRankRewards::TradingRankRewards(int board, int most) : board_(board), most_(most) {}

TradingRankRewards::~TradingRankRewards() = default;

void TradingRankRewards::onCreate() {
  Sprite::onCreate();
  add<GameLabel>({}, Lang::SpanRank_RankAward(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
}

void TradingRankRewards::setRank(int rank) {
  const auto band = Global::dataMgr()->getTandingGachaRankReward(board_, rank);
  std::vector<Ref<ResourceDB>> shown;
  if (band) {
    for (const auto& reward : band->rewards) {
      if (static_cast<int>(shown.size()) == most_) break;
      // Null rewards are skipped without using up the limit: with a limit of 2, the list null, A,
      // B, C shows A and B.
      if (reward) shown.push_back(reward);
    }
  }
  while (icons_.size() > shown.size()) {
    icons_.back()->dispose();
    icons_.pop_back();
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i == icons_.size()) {
      const auto icon = add<TriggeredIcon>({.x = IconStep * static_cast<double>(i), .y = iconsY});
      icon->setScaleOff(IconScale);
      // Set once for each icon, as reused icons keep their handler, scale and position and change
      // only their data.
      icon->callBackFun = {this, &showCard};
      icons_.push_back(icon);
    }
    icons_[i]->setData(shown[i]);
  }
}

}  // namespace pelor::ui::tradinggacha
