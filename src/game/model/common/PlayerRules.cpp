/*
 * Answers questions about the signed-in player by reading the current record from the data manager
 * at each call, so nothing is cached here. Prices and unlock checks read that record directly and
 * need a player to be loaded.
 */
#include "game/model/common/PlayerRules.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/model/DataManager.h"
#include "game/model/host/Notices.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"

namespace pelor::Common {
namespace {

// The price goes by the purchases already made: 0 or 1 gives 50, 2 to 5 give 100, 6 to 9 give 200,
// and from 10 on it stays at 400.
int powerListPrice(int purchasesToday) {
  if (purchasesToday < 2) return 50;
  if (purchasesToday < 6) return 100;
  if (purchasesToday < 10) return 200;
  return 400;
}

}  // namespace

int buyPowerCost() {
  const auto data = Global::dataMgr();
  return data->getDiscountCost(Enums::DiscountAction_BuyPower,
                               powerListPrice(data->player()->BoughtPowerTime));
}

// A feature without a row counts as open. The dungeon is tested before the level, so a player who
// lacks both sees just the dungeon toast. Reaching the required value exactly is enough for
// either.
bool IsActionOpen(int actionId, bool isPrompt) {
  const auto feature = SheetOpenActionData::findByPK(actionId);
  if (!feature) return true;
  const auto player = Global::dataMgr()->player();
  if (feature->OpenDungeonId > player->MaxNormalDungeonId) {
    if (isPrompt) Global::notices()->showMsg(Lang::UnPassNormalLevel());
    return false;
  }
  if (feature->OpenLevel > player->Level) {
    if (isPrompt)
      Global::notices()->showMsg(Substitute(Lang::OpenNormalLevel(), feature->OpenLevel));
    return false;
  }
  return true;
}

bool isComleteQuest() {
  // Slots of the quest list may be absent, hence the null test.
  return std::ranges::any_of(Global::dataMgr()->player()->AcceptedQuests,
                             [](const auto& quest) { return quest && quest->questIsComplete(); });
}

std::string formatResource(const Ref<ResourceDB>& resource) {
  // The count before its name, as English writes it: "2000 silver", "2 Minor Elixir". What has no
  // icon data of its own is a currency.
  const auto amount = resource->Num.value();
  return resource->iIcondata() ? amountOf(amount, resource->name())
                               : amountOfCurrency(amount, resource->name());
}

}  // namespace pelor::Common
