/*
 * Fills a tier's cell from its sheet row, the buyer count in the list's arg and the player's
 * WelfareProgress. The static stateOf decides the claim state from these alone, and commitData
 * hands it to ClaimCell's show with the texts.
 */
#include "ui/welfare/AllPlayerRewardCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::welfare {
namespace {

/// The first reward of the bundle, as the cell names it; empty without one.
std::string rewardName(int bundle) {
  const auto rows = SheetRewardData::findByID(bundle);
  if (rows.empty()) return "";
  const auto row = rows[0];
  const auto reward = ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId);
  // A reward without a sheet entry has no name to show, so the cell keeps an empty name.
  if (!reward->sheet()) return "";
  return reward->name() + " ×" + std::to_string(row->RewardNum);
}

}  // namespace

ClaimState AllPlayerRewardCell::stateOf(const SheetWelfareRewardData& row, int buyers,
                                        const Player& player) {
  // The count is tested before the claims, so a claimed tier also shows as NotYet while the count
  // is too low. With PeopleNum 50, 49 buyers give NotYet and 50 go on to the next test.
  if (buyers < row.PeopleNum) return ClaimState::NotYet;
  if (containsId(player.WelfareProgress, row.ID)) return ClaimState::Claimed;
  return ClaimState::Claimable;
}

void AllPlayerRewardCell::commitData() {
  const auto row = item();
  if (!row) return;
  const auto list = owner();
  const int buyers = list ? list->arg().valueOr(0) : 0;
  showPicture("growth/" + std::to_string(row->IconID));
  show(rewardName(row->RewardId),
       Common::Substitute(
           Lang::AllplayerRewardMsg(),
           Common::setColorToString(std::to_string(row->PeopleNum), AssetsPack::LABEL_RED)),
       stateOf(*row, buyers, *Global::dataMgr()->player()));
}

}  // namespace pelor::ui::welfare
