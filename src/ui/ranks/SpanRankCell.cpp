#include "ui/ranks/SpanRankCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/RankRewardDB.h"
#include "ui/toolkit/rewards/RankBandRewards.h"

namespace pelor::ui::ranks {
namespace {

/// The ranking's reward band of the board that covers the rank.
Ref<RankRewardDB> bandOf(int board, int rank) {
  return Global::activityMgr()->getSpanRankReward(board, rank);
}

}  // namespace

SpanRankCell::SpanRankCell() : SpanPlayerRow(&Lang::SpanRank_Score) {}

SpanRankCell::~SpanRankCell() = default;

void SpanRankCell::initialize() {
  SpanPlayerRow::initialize();
  rewards_ = add<RankBandRewards>({.x = 316, .y = 10}, &bandOf, 0, MostRewards);
}

void SpanRankCell::commitData() {
  SpanPlayerRow::commitData();
  rewards_->setRank(item()->Rank);
}

}  // namespace pelor::ui::ranks
