#include "ui/tradinggacha/TradingGachaGuildRankCell.h"

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/RankRewardDB.h"

namespace pelor::ui::tradinggacha {
namespace {

/// The event's reward band of the board that covers the rank.
Ref<RankRewardDB> bandOf(int board, int rank) {
  return Global::dataMgr()->getTandingGachaRankReward(board, rank);
}

}  // namespace

TradingGachaGuildRankCell::TradingGachaGuildRankCell()
    : GuildBoardCell(
          {.width = Width, .nameX = 84, .nameWidth = 140, .rewardsX = 236, .bands = &bandOf}) {}

TradingGachaGuildRankCell::~TradingGachaGuildRankCell() = default;

}  // namespace pelor::ui::tradinggacha
