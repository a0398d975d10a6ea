/*
 * Works out what one day's cell shows from the player's count of days taken and the event's two
 * flags, read afresh at each draw, so a redraw is enough to show a claim.
 */
#include "ui/welfare/PlayerSelfCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::welfare {

// With `taken` at 2, indexes 0 and 1 are claimed, index 2 is claimable once due, and index 3 has
// to wait.
ClaimState PlayerSelfCell::stateOf(int index, int taken, bool isReturner, bool isDue) {
  if (!isReturner) return ClaimState::NotYet;
  if (taken == index && isDue) return ClaimState::Claimable;
  if (taken > index) return ClaimState::Claimed;
  return ClaimState::NotYet;
}

void PlayerSelfCell::commitData() {
  const DayReward day = item();
  const auto data = Global::dataMgr();
  const auto item = SheetItemData::findByPK(day.itemId);
  showItem(day.itemId);
  // An item missing from the sheet leaves the name empty; index 0 reads as day 1.
  show(item ? item->Name : "",
       Common::Substitute(
           Lang::PlayerReturnSelfMsg(),
           Common::setColorToString(std::to_string(day.index + 1), AssetsPack::LABEL_RED)),
       stateOf(day.index, data->player()->ActivityBackGetDayRewardDays,
               data->playerReturnisSatisfy(), data->playerReturnState));
}

}  // namespace pelor::ui::welfare
