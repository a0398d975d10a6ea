/*
 * Builds two mirrored halves, one for each goods, with a panel, a reward bundle and a button. What
 * a button does follows from the player's RechargeState record for its goods: it sells, claims or
 * stays disabled. Labels are set once at creation and again on each state event, while a tap reads
 * the record afresh, so the records are the single source of truth. A successful claim writes the
 * new state into the record itself and then checks whether the pop-up is done.
 */
#include "ui/recharge/RechargeReward.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/recharge/CreateRewards.h"
#include "ui/recharge/VipChargePane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

// Values of iVal2 in a RechargeState record, whose iVal1 is the goods id. With no record, or any
// other value, the goods counts as not bought and the button sells it.
constexpr int bought = 1;
constexpr int claimed = 2;
constexpr double buttonWidth = 150;
constexpr double panelWidth = 340;
constexpr double panelMargin = 5;
constexpr double buttonHeight = 45;

int rewardOf(int goodsId) {
  return goodsId == RechargeReward::leftGoods ? 600 : 601;
}

Ref<IntInt> stateOf(int goodsId) {
  return findRecord(Global::dataMgr()->player()->RechargeState, &IntInt::iVal1, goodsId);
}

// The size check matters: all_of is true for an empty list, so a player without records would
// otherwise count as done. With goods 8 at 2 and goods 9 at 1 the answer is false.
bool bothClaimed() {
  const auto& states = Global::dataMgr()->player()->RechargeState;
  return states.size() == 2 && std::ranges::all_of(states, [](const Ref<IntInt>& state) {
           return state && state->iVal2 == claimed;
         });
}

}  // namespace

RechargeReward::RechargeReward() : SpritePane(Enums::fullWidth, Enums::fullHeight) {}

void RechargeReward::onCreate() {
  SpritePane::onCreate();
  const double width = this->width();
  const double height = this->height();
  addChild({.x = (width - 800) / 2, .y = (height - 605) / 2}, Res::getImage("bg/recharge_reward"));
  addChild({.x = 0, .y = 10}, Res::getImage("bg/recharge_reward_title"));
  const auto close = add<GameImageButton>({.x = width - 90, .y = 10});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &RechargeReward::closePopUp);

  for (const int goods : {leftGoods, rightGoods}) {
    const double middle = goods == leftGoods ? width / 4 : width * 3 / 4;
    // Under the backdrop's emblem, down to the screen's bottom, which the rewards keep to.
    const double panelTop = (height - 605) / 2 + 150;
    // The panel stretches with the screen. At a height of 640, panelTop is 17.5 + 150 = 167.5 and
    // the panel is 640 - 5 - 167.5 = 467.5 high, ending 5 above the bottom edge.
    addChild({.x = middle - panelWidth / 2,
              .y = panelTop,
              .width = panelWidth,
              .height = height - panelMargin - panelTop},
             Res::getScale9Image("ui/ui", "recharge_reward_panel"));
    add<CreateRewards>({.x = middle - CreateRewards::Width / 2, .y = height - 220},
                       rewardOf(goods));
    const auto button = add<GameButton>({.x = middle - buttonWidth / 2,
                                         .y = height - 55,
                                         .width = buttonWidth,
                                         .height = buttonHeight},
                                        "", GameButton::GLODSKIN);
    // Captures the goods id by value, since the loop variable is gone by the time of a tap.
    button->on(Event::Triggered, this, [this, goods] { onButton(goods); });
    (goods == leftGoods ? left_ : right_) = button;
  }
  // Runs after the loop because it labels both buttons without a null check.
  refresh();
  Global::dataMgr()->on(GameEvent::UPDATE_RECHARGE_STATE_UPDATED, this, &RechargeReward::refresh);
}

void RechargeReward::refresh() {
  refreshButton(leftGoods, left_);
  refreshButton(rightGoods, right_);
}

// Never enables the button: in the bought state the flag stays as it is, so a refresh that arrives
// during a pending claim does not open the button for a second one.
void RechargeReward::refreshButton(int goodsId, const Ref<GameButton>& button) {
  const auto state = stateOf(goodsId);
  const bool claims = state && (state->iVal2 == bought || state->iVal2 == claimed);
  if (!claims) {
    button->setLabel(goodsId == leftGoods ? Lang::Recharge_Reward1() : Lang::Recharge_Reward2());
    return;
  }
  button->setLabel(Lang::Activity_GetReward());
  if (state->iVal2 == claimed) button->setEnabled(false);
}

// Decides by the current record and not by the label, so a tap always matches the latest state. An
// id missing from the goods table does nothing.
void RechargeReward::onButton(int goodsId) {
  const auto state = stateOf(goodsId);
  if (state && state->iVal2 == claimed) return;
  if (state && state->iVal2 == bought) return claim(goodsId);
  if (const auto goods = VipChargePane::goodsById(goodsId)) dispatch(Event::Triggered, goods);
}

void RechargeReward::claim(int goodsId) {
  const Ref<GameButton> button = this->button(goodsId);
  // Disabled before the request goes out, so that one purchase is not claimed twice while the
  // answer is pending.
  button->setEnabled(false);
  // The callback holds its own reference to the button, which does not depend on left_ or right_
  // still being set. Only a result of 0 is success; any other gives the button back for another
  // try.
  Global::rpc()->GetRechargeStateReward(goodsId).callback(
      this, [this, goodsId, button](int result, const RecordList<ResourceDB>&) {
        if (result != 0) return button->setEnabled(true);
        // Marks the local record at once, because bothClaimed reads it on the next line.
        if (const auto state = stateOf(goodsId)) state->iVal2 = claimed;
        if (bothClaimed()) closePopUp();
      });
}

void RechargeReward::closePopUp() {
  if (const auto windows = Global::windowMgr())
    windows->removePopUp(Ref<DisplayObject>(this), true);
}

void RechargeReward::onDispose() {
  left_ = nullptr;
  right_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::recharge
