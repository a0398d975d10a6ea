/*
 * Sets up the shared player row for the ranking's points, handing it a function that finds the
 * reward band of a rank.
 */
#include "ui/ranks/SpanRankCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/RankRewardDB.h"

namespace pelor::ui::ranks {
namespace {

/// The ranking's reward band of the board that covers the rank.
Ref<RankRewardDB> bandOf(int board, int rank) {
  return Global::activityMgr()->getSpanRankReward(board, rank);
}

}  // namespace

// The name column ends at 172 + 140 = 312, so the rewards start 4 after it and have 570 - 316 =
// 254 left.
SpanRankCell::SpanRankCell()
    : PlayerBoardCell({.width = Width,
                       .headX = 88,
                       .nameX = 172,
                       .nameWidth = 140,
                       .scoreTitle = &Lang::SpanRank_Score,
                       .bands = &bandOf,
                       .rewardsX = 316,
                       .mostRewards = MostRewards}) {}

SpanRankCell::~SpanRankCell() = default;

}  // namespace pelor::ui::ranks
