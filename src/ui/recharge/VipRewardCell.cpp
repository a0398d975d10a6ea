/*
 * Draws one goods of the recharge event as a row of tier icons and a button whose meaning follows
 * the player's progress. commitData refreshes the icons and turns the progress record into state_,
 * and onButton reads that state to choose the event to send. The cell neither pays nor claims: it
 * dispatches on the owning list, and the listener there does the work. A change of the event data
 * runs commitData again.
 */
#include "ui/recharge/VipRewardCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/VipRechargeLevelDB.h"
#include "ui/recharge/VipRewardLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

constexpr Rgb unreachedColor = 0xFFDE00;
constexpr int notBought = -1;
constexpr int received = 1;

}  // namespace

void VipRewardicon::onCreate() {
  Sprite::onCreate();
  picture_ = add<GameImageButton>({.width = Size, .height = Size});
  picture_->setUrl("vip/" + std::to_string(index_));
  picture_->on(Event::Triggered, this, &VipRewardicon::preview);
  label_ =
      add<GameLabel>({.x = (Size - LabelWidth) / 2, .y = Size + 2, .width = LabelWidth}, "",
                     LabelStyle{.color = unreachedColor, .size = 16, .align = TextAlign::Center});
}

void VipRewardicon::updataInfo(const VipRechargeDB& goods) {
  // An index past the end of Info and a null entry both hide the icon. The stored rewards are
  // cleared too, so that a reused icon keeps nothing of the previous goods.
  const auto tier = index_ < std::ssize(goods.Info) ? goods.Info[index_] : nullptr;
  setVisible(tier != nullptr);
  if (!tier) {
    rewards_.clear();
    return;
  }
  rewards_ = withoutAbsent(tier->Reward);
  label_->setText(Common::Substitute(Lang::VipRewardVipMsg(), tier->VipLevel.value()));
  const int own = Global::dataMgr()->player()->VipLevel;
  // An equal level counts as reached: a tier that asks VIP 3 is white for a VIP 3 player, but not
  // for a VIP 2 one.
  label_->setColor(tier->VipLevel <= own ? kWhite : unreachedColor);
}

void VipRewardicon::preview() {
  Global::windowMgr()->toopTip(make<RewardPane>(rewards_, true));
}

VipRewardCell::VipRewardCell() = default;

VipRewardCell::~VipRewardCell() = default;

void VipRewardCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "box_border_1"));
  const LabelStyle fixed{.color = unreachedColor, .size = 16};
  add<GameLabel>({.x = 20, .y = 15, .touchable = false}, Lang::VipRewardConfig(), fixed);
  add<GameLabel>({.x = 20, .y = 55, .touchable = false}, Lang::VipRewardGetItem(), fixed);
  // The icons start at 90, 190, 290 and 390; the last picture ends at 450, clear of the button at
  // 527.
  for (int index = 0; index < Tiers; ++index) {
    icons_[index] = add<VipRewardicon>({.x = 90.0 + 100 * index, .y = 12}, index);
  }
  button_ = add<GameButton>({.x = 527, .y = 35, .width = 130, .height = 45});
  button_->on(Event::Triggered, this, &VipRewardCell::onButton);
}

void VipRewardCell::onCreate() {
  DefaultListItemRenderer::onCreate();
  Global::dataMgr()->on(GameEvent::UPDATE_VIPRECHARGEDATA, this, &VipRewardCell::commitData);
}

void VipRewardCell::commitData() {
  const auto goods = item();
  // The data event can also call this, so the item and the button are not taken for granted.
  if (!goods || !button_) return;
  for (const auto& icon : icons_) icon->updataInfo(*goods);
  const auto progress =
      findRecord(Global::dataMgr()->player()->VipRechargeProgress, &IntInt::iVal1, goods->Id);
  // A progress record pairs the goods id in iVal1 with the state in iVal2. No record gives -1, 1
  // is received, and other values fall to the claim branch below.
  state_ = progress ? progress->iVal2.value() : notBought;
  if (state_ == notBought) {
    const auto sold = VipRewardLayer::goodsById(goods->Id);
    // A goods that the event names and the client does not sell cannot be bought.
    button_->setLabel(sold ? Lang::Yuan() + sold->price : "");
    button_->setEnabled(sold != nullptr);
  } else if (state_ == received) {
    button_->setLabel(Lang::Received());
    button_->setEnabled(false);
  } else {
    button_->setLabel(Lang::Activity_GetReward1());
    button_->setEnabled(true);
  }
}

void VipRewardCell::onButton() {
  const auto goods = item();
  const auto list = owner();
  if (!goods || !list) return;
  if (state_ == notBought) {
    // A goods without a price row sends nothing, in step with the button that commitData disables
    // for it.
    if (const auto sold = VipRewardLayer::goodsById(goods->Id))
      list->dispatch(Event::Triggered, sold);
  } else if (state_ != received) {
    list->dispatch(GameEvent::Click, goods->Id.value());
  }
}

}  // namespace pelor::ui::recharge
