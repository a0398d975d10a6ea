// The hero window's requests: star steps, equipment, quality; and its pop-ups.

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/partner/AwakenPaneLayer.h"
#include "ui/partner/ComposeItem.h"
#include "ui/partner/FailureText.h"
#include "ui/partner/PartnerDropPane.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerWidgets.h"
#include "ui/prompts/PlayerStarTip.h"
#include "ui/prompts/UpgradeQuality.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/heroes/RoelMovieClip.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/messages/PropUpPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr int universalSoulStone = 5;
constexpr int starItem = 97;
constexpr int topStar = 10;
// Serves both as the divisor of the progress bar and as the step count at which the button's label
// changes.
constexpr int stepsOfAStar = 10;
constexpr double starRowX = 282;
constexpr double starRowY = 300;

int countOf(int itemId) {
  return Global::bagMgr()->getItemCountById(itemId);
}

// Stones of the hero's own kind; a hero without a partner row has no stone id to look up and
// counts as holding none.
int ownStonesOf(const Role& hero) {
  const auto partner = hero.partnerInfo();
  return partner ? countOf(partner->SoulStoneID) : 0;
}

std::string starItemName() {
  const auto row = SheetItemData::findByPK(starItem);
  return row ? row->Name : "";
}

/// The tip after a rise, whose own callback does nothing more.
Callback<void(bool)> nothingAfter(Object* owner) {
  return {owner, [](bool) {}};
}

}  // namespace

// Redraws the stone counts, the star row, the combat score and the experience from the hero's
// present state. The star row has two forms, one for the top and one with bar, cost and button,
// and this method moves between them, so it can be called after any change.
void PartnerLayer::refeshStarContent() {
  const auto& role = hero();
  soulIcon_->setLable(std::to_string(ownStonesOf(*role)));
  soulAllIcon_->setLable(std::to_string(countOf(universalSoulStone)));
  const auto row = role->starLevelInfo();
  // A step that the sheet lacks shows as the top, with nothing to pay.
  if (!row || (row->StarLevel == topStar && row->StarExp == 0)) {
    // The two forms occupy the same place, so entering one disposes the widgets of the other. The
    // emptied references are what the other branch and the late replies test.
    disposeAndReset(upRankBtn_);
    disposeAndReset(expbar_);
    disposeAndReset(useIconLabel_);
    if (!maxstarImg_) {
      maxstarImg_ = addChild({.x = starRowX + 40, .y = starRowY, .touchable = false},
                             Common::gameImage("images/maxstar"));
    }
  } else {
    disposeAndReset(maxstarImg_);
    if (!expbar_) expbar_ = add<ExpBar>({.x = starRowX, .y = starRowY + 8, .touchable = false});
    if (!useIconLabel_) {
      useIconLabel_ = add<ItemResIconLable>({.x = starRowX, .y = starRowY + 30},
                                            ItemResIconLable::Silver, 0.65, false);
    }
    // The button is made once and kept across refreshes, so its tap handler is bound a single
    // time; what may differ from step to step is set below.
    if (!upRankBtn_) {
      upRankBtn_ = add<GameButton>({.x = starRowX + 168, .y = starRowY}, Lang::Ascending_Order());
      upRankBtn_->setWidth(88);
      keepLabelWithinRims(*upRankBtn_);
      upRankBtn_->on(Event::Triggered, this, &PartnerLayer::onStarUp);
    }
    // At 10 steps the label is Ascending_Star; at 9 it is still Ascending_Order.
    upRankBtn_->setLabel(role->StarExp == stepsOfAStar ? Lang::Ascending_Star()
                                                       : Lang::Ascending_Order());
    // One cost is shown, by precedence: items, then soul stones, then silver. A row that asks for
    // both items and silver therefore shows the items, and a row with no cost at all shows silver
    // with a count of zero.
    if (row->NeedItemCount > 0) {
      useIconLabel_->setType(ItemResIconLable::Crystals);
      useIconLabel_->setLable("×" + getCountToString(row->NeedItemCount));
    } else if (row->NeedSoulStone > 0) {
      useIconLabel_->setType(ItemResIconLable::OwnStones);
      useIconLabel_->setLable("×" + getCountToString(row->NeedSoulStone));
    } else {
      useIconLabel_->setType(ItemResIconLable::Silver);
      useIconLabel_->setLable("×" + getCountToString(row->NeedMoney));
    }
    // The bar takes a fraction: 3 steps of 10 give 0.3. Without the cast the integer division
    // would give 0 until the last step.
    expbar_->setPercent(role->StarExp / static_cast<double>(stepsOfAStar));
  }
  combatTitalLable_->setValue(std::to_string(role->CombatScore.value()));
  const auto level = role->roleLevelData();
  // A level without a sheet row shows a need of 0, as in "120/0".
  expTitleLable_->setValue(std::to_string(role->Exp.value()) + "/" +
                           std::to_string(level ? level->NeedExp : 0));
}

// Shows the property changes that contrastProp reports for the hero. The requests in this file
// call saveRoleProp before they are sent, so that there is an earlier state to compare with; a new
// request that ends here needs the same call.
void PartnerLayer::addPropUpPane() {
  add<PropUpPane>({.x = 139, .y = 170, .touchable = false})
      ->init(Global::roleMgr()->contrastProp(hero()->RoleId));
}

// Checks what the step costs, asks for consent where needed and then sends the request.
// Affordability comes first, so the player is not asked to confirm a step that would be turned
// down for lack of means.
void PartnerLayer::onStarUp() {
  const auto& role = hero();
  const auto row = role->starLevelInfo();
  if (!row) return;
  const int own = ownStonesOf(*role);
  const int universal = countOf(universalSoulStone);
  // Universal stones make up for missing own ones: a need of 30 passes with 20 own and 15
  // universal, but fails with 20 and 9.
  if (own + universal < row->NeedSoulStone)
    return Global::windowMgr()->showMsg(Lang::SoulStoneNotEnough());
  if (Global::dataMgr()->player()->Money < row->NeedMoney)
    return Global::windowMgr()->showMsg(Lang::MoneyNotEnough());
  if (Global::bagMgr()->getItemById(starItem)->Num < row->NeedItemCount)
    return Global::windowMgr()->showMsg(Common::Substitute(Lang::ItemNotEnough(), starItemName()));
  const auto ask = [this](const std::string& text, bool isNewStar, bool acceptsSouls) {
    Global::windowMgr()->confirmMsg(
        text, StrongCallback<void(bool)>(this, [this, isNewStar, acceptsSouls](bool confirmed) {
          // The answer can arrive after the window has gone, so the window is tested again before
          // anything is sent.
          if (!confirmed || !isShown()) return;
          if (acceptsSouls) isNeedCurrnetMsg_ = true;
          sendStar(isNewStar);
        }));
  };
  // A step that costs items or silver makes a star, whatever the step count says.
  if (row->NeedItemCount > 0) {
    return ask(
        Common::Substitute(Lang::Tip3(), starItemName(), getCountToString(row->NeedItemCount)),
        true, false);
  }
  // With the item case handled above, a silver cost marks the star step here; stone steps fall
  // through to the lines below.
  if (row->NeedMoney > 0)
    return ask(Common::Substitute(Lang::Tip1(), getCountToString(row->NeedMoney)), true, false);
  // Dipping into the universal stones is asked about until the player agrees; the flag then lets
  // later steps go straight to the request. With 20 own stones for a need of 30 the question
  // appears, with 30 it does not.
  if (own < row->NeedSoulStone && !isNeedCurrnetMsg_) return ask(Lang::Tip2(), false, true);
  sendStar(false);
}

// The disabled button doubles as the lock against a second request while one is under way. The
// exception handler and onStar both enable it again, and both test it first, because a refresh to
// the top form disposes it.
void PartnerLayer::sendStar(bool isNewStar) {
  if (!upRankBtn_ || !upRankBtn_->isEnabled()) return;
  upRankBtn_->setEnabled(false);
  // A copy of the Ref, not a reference into the record: the reply has to reach the hero that was
  // sent, even if the record has moved on by then.
  const auto role = hero();
  Global::roleMgr()->saveRoleProp(role->RoleId);
  Global::rpc()
      ->PartnerUpgradeStar(role->RoleId)
      .exception(this,
                 [this] {
                   if (upRankBtn_) upRankBtn_->setEnabled(true);
                 })
      .callback(this, [this, role, isNewStar](int result, int star, int step) {
        onStar(role, isNewStar, result, star, step);
      });
}

// The hero's record and the dependent properties are updated before the window is tested, so a
// success counts even when the window is closed. isNewStar is the kind of step the player
// confirmed and merely chooses between the star tip and the figure's animation.
void PartnerLayer::onStar(const Ref<Role>& role, bool isNewStar, int result, int star, int step) {
  if (upRankBtn_) upRankBtn_->setEnabled(true);
  if (result != 0) {
    if (isShown()) showFailure("PartnerUpgradeStar", result);
    return;
  }
  role->StarExp = step;
  role->StarLevel = star;
  // The fates of other heroes depend on this one's stars.
  Global::roleMgr()->updatePropByAll();
  // isShown has to be asked first: onDispose clears the record that hero() reads through.
  if (!isShown() || role != hero()) return;
  updataPartnerLayer();
  addPropUpPane();
  if (isNewStar) {
    Global::windowMgr()->toopTip(make<prompts::PlayerStarTip>(role, nothingAfter(this)));
    Res::playSound("sound/ui/degree");
  } else {
    roleImg_->playAm();
  }
}

// Writes the tapped slot into the shared record and opens the item window on it. An empty tap
// leaves the record untouched.
void PartnerLayer::onSlot(int slot, const Ref<ItemDB>& item) {
  if (!item) return;
  composedate_->item = item;
  composedate_->role = hero();
  composedate_->index = slot;
  const auto tooltip = make<ComposeItem>(
      composedate_, Callback<void(bool, int)>(this, &PartnerLayer::onComposeChanged));
  tooltip->equipFun = {this, &PartnerLayer::equip};
  Global::windowMgr()->toopTip(tooltip);
}

// A refresh is due whether or not something changed, but the property gain is shown for a change
// alone.
void PartnerLayer::onComposeChanged(bool changed, int slot) {
  if (changed) addPropUpPane();
  updataPartnerLayer(slot);
}

// A missing item yields an empty row and ends here quietly, as does an item that the sheet lacks.
void PartnerLayer::equip(const Ref<Role>& role, const Ref<ItemDB>& item, int slot) {
  const auto row = item ? SheetItemData::findByPK(item->Id) : Row<SheetItemData>();
  if (!row) return;
  // An equal level is enough: an item of level 30 is refused at hero level 29 and accepted at 30.
  if (row->Level > role->Level)
    return Global::windowMgr()->showMsg(Common::Substitute(Lang::Need_Role_Level(), row->Level));
  if (equipping_.isBusy()) return;
  Global::roleMgr()->saveRoleProp(role->RoleId);
  // hold ties the call to equipping_, whose isBusy turns away further taps above and which
  // onDispose releases.
  equipping_.hold(Global::rpc()->EquipEquipment(role->RoleId, slot))
      .callback(this, [this, role, slot](int result) {
        if (!isShown() || role != hero()) return;
        if (result != 0) return showFailure("EquipEquipment", result);
        // The equipped-items push has brought the new slots and properties already.
        addPropUpPane();
        updataPartnerLayer(slot);
      });
}

void PartnerLayer::onQualityUp() {
  const auto role = hero();
  // One empty slot is enough to refuse the step, before anything is saved or sent.
  if (role->haveEmptyEquip()) return Global::windowMgr()->showMsg(Lang::Not_Goods());
  if (evolving_.isBusy()) return;
  Global::roleMgr()->saveRoleProp(role->RoleId);
  evolving_.hold(Global::rpc()->PartnerUpgradeQuality(role->RoleId))
      .callback(this, [this, role](int result, int quality) {
        if (result != 0) {
          if (isShown()) showFailure("PartnerUpgradeQuality", result);
          return;
        }
        // Taken before the window is tested, so the hero has its new quality even if the window is
        // no longer shown or has turned to another hero.
        Global::roleMgr()->takeQualityStep(role, quality);
        if (!isShown() || role != hero()) return;
        updataPartnerLayer();
        addPropUpPane();
        Global::windowMgr()->toopTip(make<prompts::UpgradeQuality>(role, nothingAfter(this)));
      });
}

void PartnerLayer::showSources() {
  Global::windowMgr()->toopTip(make<PartnerDropPane>(composedate_));
}

void PartnerLayer::showAwaken() {
  Global::windowMgr()->popUp(
      make<AwakenPaneLayer>(composedate_, StrongCallback<void()>(this, [this] {
                              // Runs when the awakening window reports back; the button goes
                              // because its offer has been used, and the refresh shows the hero's
                              // new state.
                              if (!isShown()) return;
                              disposeAndReset(awakenBtn_);
                              updataPartnerLayer();
                            })));
}

}  // namespace pelor::ui::partner
