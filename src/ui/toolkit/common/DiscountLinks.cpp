/*
 * Turns a discount's action id into one of three routes: the power offer, the elite levels or a
 * tab of the shop window. Each route tests its own conditions when the link is followed and shows
 * a message if they fail. The windows opened here all go through `openFromEventList`, which
 * attaches the way back; the power route ends in a question instead. An id that the switch lacks
 * does nothing.
 */
#include "ui/toolkit/common/DiscountLinks.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/DiscountActions.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/model/shops/MarkerState.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::Common {
namespace {

using namespace Enums;

constexpr int firstEliteLevel = 10000;

void openFromEventList(int windowId, Value data) {
  Global::windowMgr()->open(windowId, std::move(data), {{WindowIds::WINDOW_WONDERFUL}});
}

// Both the shop list and the tab's own condition must be open. `actionId` serves only to name the
// shop in the refusal, with an empty name if none is found; `tab` is what the window receives.
void openShop(int actionId, Value tab, bool isTabOpen = true) {
  if (IsActionOpen(WindowIds::WINDOW_SHOPLIST) && isTabOpen) {
    return openFromEventList(WindowIds::WINDOW_SHOPS, std::move(tab));
  }
  Global::windowMgr()->showMsg(
      Substitute(Lang::ShopNotOpen(), getShopNameByActionId(actionId).value_or("")));
}

/// Open for good, or for a while that has not run out.
bool hasAppeared(int shopType) {
  return !MarkerState(Global::dataMgr()->getShopStateByShopType(shopType)).shopClose();
}

void offerPower() {
  const auto player = Global::dataMgr()->player();
  // A player at or above the maximum, say 60 of 60, gets the message and is never asked to pay.
  if (player->Power >= player->maxPower())
    return Global::windowMgr()->showMsg(Lang::Activity_PowerFull());
  offerPowerPurchase(Substitute(Lang::SureCostGoldBuyPower(), buyPowerCost()));
}

void openEliteLevels() {
  if (!IsActionOpen(WindowIds::WINDOW_ELITEACTION))
    return Global::windowMgr()->showMsg(Lang::EliteNotOpen());
  const int highest = Global::normalMgr()->maxEliteDungeonId();
  // Opens at the highest elite level on record. A record of 10012 opens there, while 0 falls back
  // to 10000.
  openFromEventList(WindowIds::WINDOW_LEVELLAYER,
                    make<LevelWindowData>(highest > 0 ? highest : firstEliteLevel));
}

}  // namespace

void actionWindowActionId(int actionId) {
  switch (actionId) {
    case DiscountAction_BuyPower:
      return offerPower();
    case DiscountAction_ResetEliteLevel:
      return openEliteLevels();
    case DiscountAction_GoldRefreshGoods:
    case DiscountAction_Money:
      // No tab is named here, and no condition is set beyond the shop list being open.
      return openShop(actionId, {});
    case DiscountAction_ArenaRefreshGoods:
    case DiscountAction_Arena:
      return openShop(actionId, ShopType_Arena, IsActionOpen(WindowIds::WINDOW_ARENALAYER));
    case DiscountAction_Mystical:
      return openShop(actionId, ShopType_Mystical, hasAppeared(ShopType_Mystical));
    case DiscountAction_Expedition:
      return openShop(actionId, ShopType_Expedition,
                      IsActionOpen(WindowIds::WINDOW_BURNINGEXPEDITION));
    case DiscountAction_Gem:
      return openShop(actionId, ShopType_Gem, hasAppeared(ShopType_Gem));
  }
}

}  // namespace pelor::Common
