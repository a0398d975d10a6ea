/*
 * Fills a payment's cell from its sheet row and the player's record. Unlike the welfare tiers, it
 * needs nothing from the list: stateOf looks only at the fund, the level and GrowthFundProgress.
 */
#include "ui/welfare/GrowthFunCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/Player.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::welfare {

ClaimState GrowthFunCell::stateOf(const SheetGrowthFundRewardData& row, const Player& player) {
  // Both conditions come before the record of claims. With RewardLevel 30, a buyer at level 29
  // gets NotYet, and one at level 30 gets Claimed or Claimable.
  if (!player.IsBuyGrowthFund || player.Level < row.RewardLevel) return ClaimState::NotYet;
  if (containsId(player.GrowthFundProgress, row.ID)) return ClaimState::Claimed;
  return ClaimState::Claimable;
}

void GrowthFunCell::commitData() {
  const auto row = item();
  if (!row) return;
  showPicture("growth/" + std::to_string(row->IconID));
  show(Common::Substitute(Lang::SomeGold(), row->RewardGold),
       Common::Substitute(
           Lang::GrowthFundLevelMsg(),
           Common::setColorToString(std::to_string(row->RewardLevel), AssetsPack::LABEL_RED)),
       stateOf(*row, *Global::dataMgr()->player()));
}

}  // namespace pelor::ui::welfare
