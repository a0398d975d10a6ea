/*
 * Runs the tempering of one piece. It makes the selection model, gives it to the tooltip and later
 * to the list of units, and listens to the model for the tooltip's button. A tap there sends the
 * picked units to the server, and the reply updates the piece, then either redraws the panel or
 * hands over to the level-up pop-up.
 */
#include "ui/equip/PlayerEquipItemPanel.h"

#include "engine/base/Event.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/PlayerEquipmentDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/equip/PlayerEquipEatList.h"
#include "ui/equip/PlayerEquipItemBussiness.h"
#include "ui/equip/PlayerEquipItemToopTip.h"
#include "ui/toolkit/popups/UpdateEquipSuccess.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::equip {

PlayerEquipItemPanel::PlayerEquipItemPanel(Ref<PlayerEquipmentDB> item, Callback<void()> callFun)
    : SidePanePopUp(PlayerEquipItemToopTip::Width, PlayerEquipItemToopTip::Height),
      item_(std::move(item)),
      callFun_(std::move(callFun)) {}

PlayerEquipItemPanel::~PlayerEquipItemPanel() = default;

// The model must exist before the tooltip and the list, since both are handed the same one and so
// see the same picks.
void PlayerEquipItemPanel::addToStageHandler() {
  business_ = make<PlayerEquipItemBussiness>(item_);
  business_->on(Event::Triggered, this, &PlayerEquipItemPanel::upgrade);
  tooltip_ = add<PlayerEquipItemToopTip>();
  business_->refeash();
  tooltip_->setItemInfo(business_);
  callFun_();
  startOpen();
}

// The side pane waits for the end of the opening. A piece at its top level gets a message in its
// place, and `eatList_` stays null, which redraw() allows for.
void PlayerEquipItemPanel::addToStageCompleteHandler() {
  SidePanePopUp::addToStageCompleteHandler();
  if (!item_ || item_->isMaxLevel()) {
    Global::windowMgr()->showMsg(Lang::Life_MaxLevel());
    return;
  }
  eatList_ = make<PlayerEquipEatList>(business_);
  openSidePane(eatList_);
}

void PlayerEquipItemPanel::upgrade() {
  if (!item_ || item_->isMaxLevel()) {
    Global::windowMgr()->showMsg(Lang::Equip_MaxLevel());
    return;
  }
  if (business_->selectLength() == 0) {
    Global::windowMgr()->showMsg(Lang::Equip_SelectError());
    return;
  }
  if (upgrading_.isBusy()) return;
  upgrading_
      .hold(Global::rpc()->UpgradePlayerEquipment(item_->Id, business_->getSelectItemIdList()))
      .callback(this, [this, piece = item_](int result, int level, int exp) {
        onUpgraded(piece, result, level, exp);
      });
}

void PlayerEquipItemPanel::onUpgraded(const Ref<PlayerEquipmentDB>& piece, int result, int level,
                                      int exp) {
  // A refused request changes nothing here: the picked units stay picked.
  if (result != 0) return;
  // The piece is the player's record: it takes the outcome even when the pop-up has gone.
  const int before = piece->Level;
  // Overwrites the level, so the old one is read beforehand for the comparison below.
  piece->refashInfo(level, exp);
  Global::roleMgr()->updateRoles();
  // The window is held weakly, and has its slot and power redrawn even so.
  if (isDisposed()) return callFun_();
  if (level > before) {
    callFun_();
    Global::windowMgr()->toopTip(make<UpdateEquipSuccess>(piece));
    return;
  }
  redraw();
}

// The order counts: the choice is emptied before the list makes new entries, which the old picks
// could not match. Emptying it sends no event, so the tooltip is set again to clear its line of
// selected experience.
void PlayerEquipItemPanel::redraw() {
  business_->refeash();
  tooltip_->setItemInfo(business_);
  if (eatList_) eatList_->update();
  callFun_();
}

void PlayerEquipItemPanel::onDispose() {
  upgrading_.release();
  eatList_ = nullptr;
  SidePanePopUp::onDispose();
}

}  // namespace pelor::ui::equip
