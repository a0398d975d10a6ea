/*
 * Carries out what an NPC offers once the avatar has arrived. runNpcAction picks one helper by the
 * row's type, and the helper opens a window, switches the city through the director or calls the
 * server. Server replies are tied to a reference to the director. ActionId changes meaning with
 * the type: it is an action id for a Function, but a shop type for a ShopKeeper.
 */
#include "ui/scene/director/NpcActions.h"

#include "assets/res/Res.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/DiscountActions.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/shops/MarkerState.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

using Id = WindowIds;

// Values of the row's Type. One that is not listed, such as 3, reaches the default case of
// runNpcAction and does nothing.
enum NpcType { QuestGiver = 1, Function = 2, Portal = 4, ShopKeeper = 5, Seasonal = 6 };

constexpr int kGuildAction = 171;
constexpr int kExpeditionAction = 801;
constexpr int kExpeditionEntryAction = 802;
constexpr int kShopAction = 902;
/// Where a passage from the other city leaves the avatar: just below the main city's portal.
constexpr int kMainCityPortal = 6;
constexpr double kBelowPortal = 30;

void openFeature(int actionId) {
  if (!Common::IsActionOpen(actionId, false)) return;
  const auto& windows = Global::windowMgr();
  // Without a guild, action 171 leads to the guild list; with one, it takes the general way at the
  // end of the chain.
  if (actionId == kGuildAction && Global::dataMgr()->player()->GuildId.isEmpty()) {
    // Action 801 has its own entry window only while action 802 is open too; otherwise it is
    // opened by its id like the rest.
    windows->open(Id::WINDOW_GUILDLIST_LAYER);
  } else if (actionId == kExpeditionAction && Common::IsActionOpen(kExpeditionEntryAction, false)) {
    windows->open(Id::WINDOW_BURNINGEXPENTERLAYER);
  } else {
    windows->openOrSayClosed(actionId);
  }
  Res::playSound("sound/ui/head");
}

// The portal's SceneId is the city it stands in, not the one it leads to, so a portal of the main
// city goes to the other city and any other portal goes to the main one.
void passThrough(SceneManager& director, const SheetNPCData& portal) {
  if (portal.SceneId == SceneManager::kMainCity) {
    return director.handle_SceneInfoCity(SceneManager::kOtherCity);
  }
  if (const auto below = SheetNPCData::findByPK(kMainCityPortal)) {
    // Must come before the switch, since the avatar can enter while the city is still loading.
    // With the portal at PosY 200, the avatar starts at 230.
    director.setHallPlayerPos(
        Point{static_cast<double>(below->PosX), static_cast<double>(below->PosY) + kBelowPortal});
  }
  director.handle_SceneInfoCity(SceneManager::kMainCity);
}

void openMarket(const Ref<SceneManager>& director, int shopType, int price) {
  // Checked after the player has confirmed, so it sees the gold held at that moment and not when
  // the question was asked.
  if (Global::dataMgr()->player()->Gold < price) {
    return Global::windowMgr()->showMsg(Lang::GoldNotEnough());
  }
  Global::rpc()->OpenMarket(shopType).callback(director, [shopType](int result) {
    if (result == 0) Global::windowMgr()->openOrSayClosed(Id::WINDOW_SHOPS, shopType);
  });
}

void visitShop(SceneManager& director, int shopType) {
  if (!Common::IsActionOpen(kShopAction, false)) return;
  const auto& data = Global::dataMgr();
  const auto& windows = Global::windowMgr();
  const auto state = data->getShopStateByShopType(shopType);
  // Read as the shop hub reads it: an opening for a while whose time has run out is a closed shop,
  // which he offers to open rather than showing goods he would refuse to sell.
  if (MarkerState(state).MarketState() != MarketStateDB::closed) {
    return (void)windows->openOrSayClosed(Id::WINDOW_SHOPS, shopType);
  }

  const std::string name = Common::shopName(shopType);
  // The VIP level is tested before the price is mentioned: if the shop needs level 5, a player at
  // level 4 gets only the message, and one at level 5 goes on to the next test.
  if (state->needVip() > data->playerVipLevel()) {
    return windows->textMsg(Common::Substitute(Lang::OpenShopMsg(), state->needVip(), name));
  }
  if (data->isLimitVip()) return windows->showMsg(Lang::LimitVipOpenShop());
  const int price = state->needGlod();
  // The answer and the server's reply come after this function has returned, so the callback holds
  // a counted reference and not the plain one passed in.
  const Ref<SceneManager> owner(&director);
  windows->confirmMsg(
      Common::Substitute(Lang::IF_Forever_Open(), price, name) + "\n" + Lang::Combat_Open(),
      {owner, [owner, shopType, price](bool confirmed) {
         if (confirmed) openMarket(owner, shopType, price);
       }});
}

void collectPumpkins(SceneManager& director) {
  Global::rpc()->GetPumpkinRewards().callback(
      Ref<SceneManager>(&director), [](int result, const RecordList<ResourceDB>& rewards) {
        // Results 1 and 2 each have their own message, 0 shows the rewards, and any other result
        // passes silently.
        if (result == 1) Global::windowMgr()->showMsg(Lang::Halloween_npc_1());
        if (result == 2) Global::windowMgr()->showMsg(Lang::Halloween_npc_2());
        if (result == 0) GetRewardPane::show("", rewards);
      });
}

}  // namespace

void runNpcAction(SceneManager& director, const SheetNPCData& npc) {
  switch (npc.Type) {
    case QuestGiver:
      Global::windowMgr()->open(Id::WINDOW_QUESTTALK, Row<SheetNPCData>(&npc));
      break;
    case Function:
      openFeature(npc.ActionId);
      break;
    case Portal:
      passThrough(director, npc);
      break;
    case ShopKeeper:
      visitShop(director, npc.ActionId);
      break;
    case Seasonal:
      collectPumpkins(director);
      break;
    default:
      break;
  }
}

}  // namespace pelor
