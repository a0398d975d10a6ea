/*
 * Sets up the shared board cell for the trading gacha's ranking, giving it a layout, a score
 * caption and a function that finds the reward band for a rank.
 */
#include "ui/tradinggacha/TandingGachaRankCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/RankRewardDB.h"

namespace pelor::ui::tradinggacha {
namespace {

/// The event's reward band of the board that covers the rank.
Ref<RankRewardDB> bandOf(int board, int rank) {
  return Global::dataMgr()->getTandingGachaRankReward(board, rank);
}

}  // namespace

// The cell has no drawing code of its own: positions, caption and the reward lookup are all handed
// to PlayerBoardCell here.
TandingGachaRankCell::TandingGachaRankCell()
    : PlayerBoardCell({.width = Width,
                       .headX = 84,
                       .nameX = 166,
                       .nameWidth = 134,
                       .scoreTitle = &Lang::SpanRank_Score,
                       .bands = &bandOf,
                       .rewardsX = 306,
                       .mostRewards = MostRewards}) {}

TandingGachaRankCell::~TandingGachaRankCell() = default;

}  // namespace pelor::ui::tradinggacha
