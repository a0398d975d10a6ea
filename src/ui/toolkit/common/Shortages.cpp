/*
 * Tests whether the player can afford something and, if not, shows a message or asks a question
 * that leads to a remedy. The tests answer at once: false means the caller must stop, even though
 * a question may still be waiting for its answer. `ask` carries the follow-up for a yes, and
 * `offerRecharge` builds on it for gold and VIP level. For power, `getMorePower` tries the daily
 * power, then a purchase, then a higher VIP level, and last a plain refusal.
 */
#include "ui/toolkit/common/Shortages.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Environment.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::Common {
namespace {

constexpr int highestVipLevel = 15;

Ref<Player> player() {
  return Global::dataMgr()->player();
}

/// The answer belongs to the window manager, so it counts whatever has become of the asking screen.
template <class Action>
void ask(const std::string& question, Action onYes) {
  Global::windowMgr()->confirmMsg(question, {Global::windowMgr(), [onYes](bool yes) {
                                               if (yes) onYes();
                                             }});
}

void offerRecharge(const std::string& question, StrongCallback<void()> onRecharge) {
  ask(question, [onRecharge] {
    // The caller's step runs before the window opens, and only after a yes; a no goes unreported.
    onRecharge();
    Global::windowMgr()->open(WindowManager::WINDOW_VIP_LAYER);
  });
}

void offerDailyPower(StrongCallback<void()> afterDaily) {
  ask(Substitute(Lang::PowerNotEnough_GotPower_Confirm(), player()->Power), [afterDaily] {
    const auto windows = Global::windowMgr();
    // The way back is noted before `afterDaily` runs, because closing the asking screen may change
    // what the window manager holds as current.
    const WindowLink back{windows->currentAction, windows->currentActionArg};
    // The asking screen, and a fight beneath it, go first: then the power window, or the hall.
    afterDaily();
    windows->leaveFor(WindowManager::WINDOW_DAY_ACTIVITY, back);
  });
}

void buyPower() {
  // Gold is tested when the player says yes, not when the question is put, so it is the balance at
  // that moment that counts.
  if (player()->Gold < buyPowerCost()) return Global::windowMgr()->showMsg(Lang::GoldNotEnough());
  Global::rpc()->BuyPower().callback(Global::windowMgr().get(), [](int result) {
    // Any result but 0 ends here without sound or message.
    if (result != 0) return;
    Res::playSound("sound/ui/power");
    Global::windowMgr()->showMsg(Lang::GotSomePower(), AssetsPack::LABEL_GREEN);
  });
}

bool isEnoughItems(int itemId, int count) {
  if (Global::bagMgr()->getItemCountById(itemId) >= count) return true;
  // The record is made only to look up the item's name for the message.
  const std::string name = ResourceDB::create(Enums::eResourceType_Item, count, itemId)->name();
  const bool nameComesLast = Environment::current().channelId() == "ru";
  Global::windowMgr()->showMsg(nameComesLast ? Lang::Not_Enough() + name
                                             : name + Lang::Not_Enough());
  return false;
}

}  // namespace

bool isEnoughGlod(int need, StrongCallback<void()> onRecharge) {
  // Having exactly the amount needed is enough: 100 gold covers a need of 100.
  if (player()->Gold >= need) return true;
  offerRecharge(Lang::GoldNotEnough_RechargeConfirm(), std::move(onRecharge));
  return false;
}

bool isEnoughVip(int level, const std::string& question, StrongCallback<void()> onRecharge) {
  if (Global::dataMgr()->playerVipLevel() >= level) return true;
  offerRecharge(question, std::move(onRecharge));
  return false;
}

bool isEnoughMoney(int need, StrongCallback<void(bool)> onAnswer) {
  if (player()->Money >= need) return true;
  const auto answered = [onAnswer](bool yes) {
    // The caller hears a no as well as a yes, unlike with gold, and hears it before any pop-up is
    // removed.
    onAnswer(yes);
    if (!yes) return;
    // The stack says nothing of what it removes, and the root view waits to hear of it.
    PopUpManager::removeAll();
    Global::windowMgr()->dispatch(GameEvent::WINDOW_POPUP_REMOVE);
    Global::windowMgr()->open(WindowManager::HALLWINDOW_ADDMONEY_LAYER);
  };
  Global::windowMgr()->confirmMsg(Lang::MoneyNotEnough_ToFish_Confirm(),
                                  {Global::windowMgr(), answered});
  return false;
}

// Sends a cost to the test for its type; `itemId` matters only for items. A type outside these
// four throws instead of counting as a shortage.
bool checkResource(int type, int count, int itemId) {
  switch (type) {
    case Enums::eResourceType_Money:
      return isEnoughMoney(count);
    case Enums::eResourceType_Gold:
      return isEnoughGlod(count);
    case Enums::eResourceType_Power:
      if (player()->Power >= count) return true;
      // Only tells of the shortage; the offers of more power are made by `getMorePower`.
      Global::windowMgr()->showMsg(Lang::PowerNotEnough());
      return false;
    case Enums::eResourceType_Item:
      return isEnoughItems(itemId, count);
    default:
      throw Error("undefined resource type:{}", type);
  }
}

void getMorePower(StrongCallback<void()> afterDaily) {
  if (Global::dataMgr()->hasDailyPower()) return offerDailyPower(std::move(afterDaily));

  const int vipLevel = Global::dataMgr()->playerVipLevel();
  // A level that the sheet lacks, below its first or above its last, allows no purchase.
  const auto own = SheetVipLevelData::findByPK(vipLevel);
  const int allowed = own ? own->BuyPowerTime : 0;
  // With 3 purchases allowed and 1 made, 2 are left. A count of purchases above the allowance
  // gives a negative number, which offers nothing, just as 0 does.
  if (const int left = wrappingSubtract(allowed, player()->BoughtPowerTime); left > 0) {
    return offerPowerPurchase(
        Substitute(Lang::PowerNotEnough_BuyPower_Confirm(), player()->Power, left, buyPowerCost()));
  }
  // Levels begin at 0: from any level the server names, the walk is at most the table's.
  for (int level = std::max(vipLevel, 0); level <= highestVipLevel; ++level) {
    const auto row = SheetVipLevelData::findByPK(level);
    // Looks for the nearest level that allows more purchases than now. If level 2 allows 3, level
    // 3 also 3 and level 4 allows 5, the offer names level 4. The player's own level never
    // qualifies, as its allowance is the one compared with.
    if (!row || row->BuyPowerTime <= allowed) continue;
    // The level found lies above the player's, so this call asks its question and its result can
    // be ignored.
    isEnoughVip(level, Substitute(Lang::RechargeVip_Confirm_BuyPower(), level, row->BuyPowerTime));
    return;
  }
  // Reached when no level up to the highest allows more purchases than the player's own.
  Global::windowMgr()->showMsg(Lang::TodayPowerEmpty());
}

void offerPowerPurchase(const std::string& question) {
  // The price in the question is only text; `buyPower` works out the cost again before it sends
  // the request.
  ask(question, buyPower);
}

}  // namespace pelor::Common
