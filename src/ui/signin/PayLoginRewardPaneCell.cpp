/*
 * Draws a day of the recharge grid from its entry and the model's counts, and turns a tap into a
 * claim or a tooltip. The list's row index plus 1 is the day, which is compared with the model's
 * current day to choose plate, veil and glow. The cell sends nothing to the server: it dispatches
 * ClaimDay on its list and stays untouchable until its data is committed again.
 */
#include "ui/signin/PayLoginRewardPaneCell.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "ui/signin/LoginRewardTip.h"
#include "ui/signin/SignInDays.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::signin {
namespace {

constexpr double glowScale = 2;
/// The top mark's picture, which may still be loading when it is placed.
constexpr double topMarkWidth = 46;

}  // namespace

bool PayLoginRewardPaneCell::isClaimable(int day) {
  const auto data = Global::dataMgr();
  return data->currentDay() == day && data->canGetRewardRechargeSignIn();
}

bool PayLoginRewardPaneCell::isVeiled() const {
  return veil_ && veil_->visible();
}

Rect PayLoginRewardPaneCell::veilBounds() const {
  return veil_ ? veil_->bounds() : Rect{};
}

Rect PayLoginRewardPaneCell::plateBounds() const {
  return background_ ? background_->bounds() : Rect{};
}

Rect PayLoginRewardPaneCell::markBounds() const {
  return topMark_ ? topMark_->bounds() : Rect{};
}

void PayLoginRewardPaneCell::initialize() {
  setSize(Width, Height);
  icon_ = add<IconBase>({.touchable = false});
  icon_->setScaleOff(IconBase::DefaultScale);
  veil_ = dayVeil();
}

void PayLoginRewardPaneCell::commitData() {
  const auto data = Global::dataMgr();
  const int day = index() + 1;
  const IntInt& entry = *item();
  // The first value of the entry is the item's id, the one tested against the marked range below;
  // the second goes in as the other number.
  reward_ = knownReward(Enums::eResourceType_Item, entry.iVal2, entry.iVal1);
  // Undoes the lock that a tap on the claimable day leaves behind.
  setTouchable(true);

  isBright_ = data->currentDay() == day;
  // Bright and plain days have different plates, so the old one is replaced at each commit and the
  // new one goes in at the bottom.
  if (background_) background_->dispose();
  background_ = dayPlate(isBright_);
  if (background_) addChildAt(background_, 0);

  // With a current day of 5, days 1 to 4 are taken, day 5 only once recharge_isSignin is 1, and
  // day 6 is not.
  const bool taken = data->currentDay() > day || (isBright_ && data->recharge_isSignin() == 1);
  icon_->setData(reward_);
  icon_->setEnabledImage(taken);
  icon_->validate();
  icon_->setPosition((Width - icon_->width()) / 2, (Height - icon_->height()) / 2);

  // Both ends belong to the range: 20000 and 20100 are marked, 20101 is not.
  const bool marked = markedFrom <= entry.iVal1 && entry.iVal1 <= markedTo;
  if (marked && !topMark_) {
    topMark_ = Res::getImage("images/rechargeimg");
    if (topMark_) addChild({.x = (Width - topMarkWidth) / 2, .touchable = false}, topMark_);
  } else if (!marked) {
    disposeAndReset(topMark_);
  }
  // From here the parts are added in stacking order: veil, top mark, glow. The mark comes after
  // the veil, so it gets its own tint on a taken day.
  if (veil_) {
    veil_->setVisible(taken);
    addChild(veil_);
  }
  if (topMark_) {
    topMark_->setColor(taken ? veiledTint : kWhite);
    addChild(topMark_);
  }
  showGlow(isBright_ && data->canGetRewardRechargeSignIn());
  if (glow_) addChild(glow_);
}

void PayLoginRewardPaneCell::showGlow(bool shown) {
  if (!shown) {
    // The clip must leave the juggler while the reference still points to it; the next line clears
    // it.
    if (glow_) juggler().remove(glow_);
    disposeAndReset(glow_);
    return;
  }
  // A clip that already runs is kept, so another commit neither adds a second one nor starts it
  // again.
  if (glow_) return;
  glow_ = Res::getMovieClip("ui/vipreward", "rewardeffect");
  if (!glow_) return;
  addChild({.x = Width / 2, .y = Height / 2, .scale = glowScale, .touchable = false}, glow_);
  juggler().add(glow_);
}

void PayLoginRewardPaneCell::TriggeredHander() {
  // Locked first, so that a second tap cannot ask for the same claim. The claim path returns with
  // the lock on; the tooltip path lifts it below.
  setTouchable(false);
  const auto list = owner();
  const int day = index() + 1;
  if (isClaimable(day) && list) return list->dispatch(ClaimDay, index());
  Global::windowMgr()->toopTip(make<LoginRewardTip>(reward_, day, true));
  setTouchable(true);
  if (list) list->dispatch(Event::Complete);
}

}  // namespace pelor::ui::signin
