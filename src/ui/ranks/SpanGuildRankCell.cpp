#include "ui/ranks/SpanGuildRankCell.h"

#include "game/data/Global.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/RankRewardDB.h"

namespace pelor::ui::ranks {
namespace {

/// The ranking's reward band of the board that covers the rank.
Ref<RankRewardDB> bandOf(int board, int rank) {
  return Global::activityMgr()->getSpanRankReward(board, rank);
}

}  // namespace

SpanGuildRankCell::SpanGuildRankCell()
    : GuildBoardCell(
          {.width = Width, .nameX = 90, .nameWidth = 150, .rewardsX = 246, .bands = &bandOf}) {}

SpanGuildRankCell::~SpanGuildRankCell() = default;

}  // namespace pelor::ui::ranks
