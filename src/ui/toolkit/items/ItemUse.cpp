/*
 * Decides what using an item means, sends the request when one is needed, and presents the
 * outcome. useItem sorts out the cases that need no request first; a successful reply goes to
 * onUsed, which shows a VIP message or passes the rewards to presentRewards.
 */
#include "ui/toolkit/items/ItemUse.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/items/RolePane.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

// Values of an item's `UseEffect`.
constexpr int givesHeroExp = 1;
constexpr int raisesVipLevel = 4;

/// Lends a VIP level for a while, to a player who has none.
constexpr int trialVipItemId = 15;

/// The first hero among them is revealed beforehand.
void presentRewards(const ItemDB& item, const RecordList<ResourceDB>& rewards) {
  // Holds the finished text and its own rewards, because it may run after this function has
  // returned.
  const auto showAll = [text = Common::Substitute(Lang::Gain_by_Use(), item.name()), rewards] {
    GetRewardPane::show(text, rewards);
  };
  const auto hero = std::ranges::find_if(rewards, [](const auto& reward) {
    // Empty entries in the list are passed over.
    return reward && reward->Type == Enums::eResourceType_PARTNER;
  });
  if (hero == rewards.end()) return showAll();

  const auto windows = Global::windowMgr();
  windows->popUp(make<PartnerRewardEffect>(*hero, StrongCallback<void()>{windows.get(), showAll},
                                           centeredOnScreen(0, 0)));
}

void onUsed(const ItemDB& item, const RecordList<ResourceDB>& rewards) {
  const int vipLevel = Global::dataMgr()->playerVipLevel();
  // Not exclusive with the branches below: after this message the item's effect and rewards are
  // still looked at.
  if (item.Id == trialVipItemId)
    Global::windowMgr()->showMsg(Common::Substitute(Lang::UseLimitVipSuccess(), vipLevel));

  if (item.Model->UseEffect == raisesVipLevel) {
    Global::windowMgr()->showMsg(Common::Substitute(Lang::Succ_Up_To(), "VIP") +
                                 std::to_string(vipLevel));
  } else if (!rewards.empty()) {
    // Reached only for effects other than the VIP one, whose rewards are not shown.
    presentRewards(item, rewards);
  }
}

}  // namespace

bool useItem(const Ref<ItemDB>& item) {
  const auto windows = Global::windowMgr();
  if (item->Model->UseEffect == givesHeroExp) {
    windows->popUp(make<RolePane>(item));
    return true;
  }
  // Checked before sending, so a player who already has a VIP level does not spend the item.
  if (item->Id == trialVipItemId && Global::dataMgr()->playerVipLevel() > 0) {
    windows->showMsg(Lang::UseLimitVipMsg());
    return false;
  }
  // The reply is tied to the window manager rather than to a panel, and the callback keeps the
  // item alive until then. A result other than 0 presents nothing here.
  Global::rpc()
      ->UseItem(item->Id, 1, 0)
      .callback(windows.get(), [item](int result, const RecordList<ResourceDB>& rewards) {
        if (result == 0) onUsed(*item, rewards);
      });
  // Means that the request is on its way, not that it succeeded.
  return true;
}

}  // namespace pelor
