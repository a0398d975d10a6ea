/*
 * Draws one step of the online reward and, for a claimable role, runs its countdown and its claim.
 * Each reset sets the title and icon, then either blanks the claim controls or compares the claim
 * time with the clock, which leads to the button at once or to a repeating tick that ends in the
 * button. The children are made once and reused, so a cell can change its role at any reset.
 */
#include "ui/signin/OnlineRewardCell.h"

#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::signin {
namespace {

constexpr Rgb countdownColor = 0xF44500;
constexpr Rgb titleColor = 0xFFFFFF;
constexpr double iconY = 40;
constexpr double controlY = 130;
constexpr double tickSeconds = 0.5;

std::string titleOf(OnlineRewardCell::Role role) {
  switch (role) {
    case OnlineRewardCell::Current:
      return Lang::Curr_Bouns();
    case OnlineRewardCell::Next:
      return Lang::Next_Bouns();
    case OnlineRewardCell::Last:
      return Lang::Over_Bouns();
    case OnlineRewardCell::Previous:
      return Lang::Pre_Bouns();
  }
  return "";
}

}  // namespace

void OnlineRewardCell::reset(int stepId, int claimTime, Role role) {
  if (!title_) {
    title_ =
        add<GameLabel>({.width = Width}, "",
                       LabelStyle{.color = titleColor, .size = 18, .align = TextAlign::Center});
  }
  title_->setText(titleOf(role));
  showIcon(stepId);
  // This comes before the early return: a cell that turns from Current to Next would otherwise
  // keep a tick that writes the countdown and later shows the button.
  disposeAndReset(ticking_);
  if (role == Next || role == Previous) {
    if (button_) button_->setVisible(false);
    if (countdown_) countdown_->setText("");
    return;
  }
  // Must come before tick and showButton, which use the button and the countdown without a null
  // check.
  makeClaimControls();
  // Multiplying by a double keeps the product out of int range trouble: 1,700,000,000 seconds
  // times 1000 would not fit in 32 bits.
  claimTime_ = claimTime * 1000.0;
  if (Common::now() >= claimTime_) return showButton();
  button_->setVisible(false);
  // Called once by hand so that the time shows at once and not only after the first half second.
  tick();
  ticking_ = juggler().repeatCall({this, &OnlineRewardCell::tick}, tickSeconds);
}

void OnlineRewardCell::showIcon(int stepId) {
  if (!icon_) {
    icon_ = add<TriggeredIcon>({});
    icon_->setScaleOff(0.9);
  }
  const auto row = SheetOnlineRewardData::findByPK(stepId);
  // Kept for showButton, so the icon has to be set before the button is shown.
  hasRow_ = static_cast<bool>(row);
  icon_->setData(row ? ResourceDB::create(row->ResType, row->ResNum, row->ResId) : nullptr);
  icon_->validate();
  icon_->setPosition((Width - icon_->width()) / 2, iconY);
}

void OnlineRewardCell::makeClaimControls() {
  if (button_) return;
  button_ = add<GameButton>({.x = 0, .y = controlY, .width = Width}, Lang::Receive());
  button_->on(Event::Triggered, this, &OnlineRewardCell::onClaim);
  countdown_ = add<GameLabel>({.y = controlY + 10, .width = Width, .touchable = false}, "",
                              LabelStyle{.color = countdownColor, .align = TextAlign::Center});
}

void OnlineRewardCell::tick() {
  // Worked out from the clock each time, so a late tick causes no drift. Part seconds are dropped:
  // 2999 ms left reads as 2 seconds.
  const double left = claimTime_ - Common::now();
  if (left <= 0) {
    disposeAndReset(ticking_);
    return showButton();
  }
  countdown_->setText(Lang::RemainTime() + Common::formatTime(static_cast<int>(left / 1000)));
}

void OnlineRewardCell::showButton() {
  countdown_->setText("");
  // A step that the sheet lacks, such as the one before the first news, has nothing to claim.
  button_->setVisible(hasRow_);
  // A reset during a claim comes through here too, and must not switch the button on before the
  // answer.
  button_->setEnabled(!claiming_.isBusy());
}

void OnlineRewardCell::onClaim() {
  if (claiming_.isBusy()) return;
  button_->setEnabled(false);
  claiming_.hold(Global::activityMgr()->getOnlineReward(),
                 {this, [this] { button_->setEnabled(true); }});
}

void OnlineRewardCell::onDispose() {
  // The claim and the tick both hold callbacks into this cell, so they are dealt with before the
  // base class disposes of it.
  claiming_.release();
  disposeAndReset(ticking_);
  Sprite::onDispose();
}

}  // namespace pelor::ui::signin
