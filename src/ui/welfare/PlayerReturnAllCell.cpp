/*
 * Fills a cell from a pair of count and item, the number of returners in the list's arg and the
 * player's claimed pairs.
 */
#include "ui/welfare/PlayerReturnAllCell.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/Player.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::welfare {

// Claims are tested first, so a claimed pair stays Claimed even while the count is 0. After a
// claim of 10 with item 501, the pair of 10 with item 502 is still open and needs 10 returners.
ClaimState PlayerReturnAllCell::stateOf(const IntInt& entry, int returners, const Player& player) {
  const auto claimed = findRecord(player.ActivityBackServerReward, [&](const IntInt& pair) {
    return pair.iVal1 == entry.iVal1 && pair.iVal2 == entry.iVal2;
  });
  if (claimed) return ClaimState::Claimed;
  if (returners < entry.iVal1) return ClaimState::NotYet;
  return ClaimState::Claimable;
}

void PlayerReturnAllCell::commitData() {
  const auto entry = item();
  if (!entry) return;
  const auto list = owner();
  const int returners = list ? list->arg().valueOr(0) : 0;
  const auto item = SheetItemData::findByPK(entry->iVal2);
  showItem(entry->iVal2);
  // An item that the sheet lacks leaves the name empty, while its count and state still show.
  show(item ? item->Name : "",
       Common::Substitute(
           Lang::PlayerReturnAllPlayerMsg(),
           Common::setColorToString(std::to_string(entry->iVal1.value()), AssetsPack::LABEL_RED)),
       stateOf(*entry, returners, *Global::dataMgr()->player()));
}

}  // namespace pelor::ui::welfare
