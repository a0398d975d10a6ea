/*
 * Lays out the first-recharge gift and switches its one button between two uses, depending on the
 * activity manager's recharge number. While that is 0 the window listens for its update event, and
 * showClaimable changes the label and adds the glow once it rises. Closing follows the return
 * chain, which backToVipWindow can build so that the gift leads back to the VIP window.
 */
#include "ui/recharge/FirstRechargeLayer.h"

#include <cmath>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ResourceDB.h"
#include "ui/recharge/RewardIcon.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

constexpr double designHeight = 450;
constexpr double pictureHeight = 605;
constexpr double buttonWidth = 150;

}  // namespace

FirstRechargeLayer::FirstRechargeLayer() : GameWindows(Width, Enums::fullHeight) {}

void FirstRechargeLayer::initialize() {
  // Positions are laid out for a height of 450 and moved down by half the surplus, cut to a whole
  // number: a height of 640 gives 95.
  const double offset = std::trunc((height() - designHeight) / 2);
  addChild({.y = (height() - pictureHeight) / 2}, Res::getImage("images/first_recharge_bg"));
  add<LaceBg>({.x = -50, .y = 25 + offset}, static_cast<int>(width()) + 50, 45);
  addChild({.x = 50, .y = 25 + offset - 13}, Res::getImage("images/first_charge"));
  addGifts(offset);

  button_ = add<GameButton>({.x = 471, .y = 375 + offset, .width = buttonWidth, .height = 48}, "",
                            GameButton::GLODSKIN);
  button_->on(Event::Triggered, this, &FirstRechargeLayer::onButton);
  // A number above 0 is already claimable, so the event is needed only in the other case.
  if (Global::activityMgr()->firstRechargeNum() > 0) {
    showClaimable();
  } else {
    button_->setLabel(Lang::Activity_GotoCharge());
    Global::activityMgr()->on(GameEvent::UPDATA_FIRSTRECHANGE, this,
                              &FirstRechargeLayer::onFirstRecharge);
  }
}

// Places one icon for each row of the gift's bundle, 90 apart from x = 332; a bundle without rows
// adds none.
void FirstRechargeLayer::addGifts(double offset) {
  double x = 332;
  for (const auto row : SheetRewardData::findByID(FirstRechargeId)) {
    const auto reward = ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId);
    addChild({.x = x, .y = 285 + offset}, makeRewardIcon(reward, 0.95));
    x += 90;
  }
}

// May run again with each update event: the label is simply set again, and the check on
// buttonClip_ keeps a second clip from being stacked on the first.
void FirstRechargeLayer::showClaimable() {
  button_->setLabel(Lang::Gift_Bag2());
  if (buttonClip_) return;
  buttonClip_ =
      addChild({.x = button_->x() + buttonWidth / 2, .y = button_->y() + 24, .touchable = false},
               Res::getMovieClip("ui/gameblefree", "gameblefree"));
  juggler().add(buttonClip_);
}

void FirstRechargeLayer::onFirstRecharge() {
  if (Global::activityMgr()->firstRechargeNum() > 0) showClaimable();
}

// Reads the number at the tap, not the label, so the action follows the manager's present state.
void FirstRechargeLayer::onButton() {
  const auto activities = Global::activityMgr();
  if (activities->firstRechargeNum() == 0) {
    const auto windows = Global::windowMgr();
    windows->open(WindowIds::WINDOW_VIP_LAYER);
    windows->closeWindow();
    return;
  }
  activities->getFirstRechargeInfo();
}

void FirstRechargeLayer::close() {
  const auto windows = Global::windowMgr();
  ReturnChain chain = lastAction();
  if (chain.empty()) return windows->closeWindow();
  // Copied before the erase, which would leave a reference to the front pointing at another link
  // or at none.
  const WindowLink first = chain.front();
  chain.erase(chain.begin());
  if (first.id != WindowIds::WINDOW_VIP_LAYER) {
    // If the window can't be opened, this one is closed all the same, so the player isn't held
    // here.
    if (!windows->open(first.id, first.data, std::move(chain))) windows->closeWindow();
    return;
  }
  // The window beneath takes this one's place first, so that the VIP window pops up over it.
  windows->returnAlong(std::move(chain));
  windows->open(WindowIds::WINDOW_VIP_LAYER, first.data);
}

ReturnChain FirstRechargeLayer::backToVipWindow() {
  ReturnChain chain{{WindowIds::WINDOW_VIP_LAYER}};
  const auto shown = Global::windowMgr()->shownWindow();
  // The gift's own window is left out of the chain, or closing it would lead back to itself.
  if (shown && shown->id != WindowIds::WINDOW_FIRST_RECHARGE_LAYER) chain.push_back(*shown);
  return chain;
}

// The juggler was given the clip in showClaimable, so it is taken out there before the reference
// is dropped.
void FirstRechargeLayer::stopButtonClip() {
  if (buttonClip_) juggler().remove(buttonClip_);
  buttonClip_ = nullptr;
}

void FirstRechargeLayer::onDispose() {
  stopButtonClip();
  button_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::recharge
