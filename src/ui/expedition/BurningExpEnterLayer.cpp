/*
 * Builds a small pane with a frame, a title and two picture buttons, and lets a tap on either open
 * its window by id through the window manager. Both buttons are made in initialize and held until
 * disposal, so the accessors return null before the one and after the other.
 */
#include "ui/expedition/BurningExpEnterLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {
namespace {

constexpr double paneWidth = 420;
constexpr double paneHeight = 250;
constexpr Rgb titleColor = 0xFF0000;

}  // namespace

BurningExpEnterLayer::BurningExpEnterLayer() : GameWindows(paneWidth, paneHeight) {}

BurningExpEnterLayer::~BurningExpEnterLayer() = default;

void BurningExpEnterLayer::initialize() {
  // The frame reaches past the pane by 20 on each side and 14 above and below, so a pane of 420 by
  // 250 gets one of 460 by 278.
  addChild(
      {.x = -20, .y = -14, .width = paneWidth + 40, .height = paneHeight + 28, .touchable = false},
      Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = 0, .y = 0, .touchable = false}, Res::getImage("expedition/title"));
  add<GameLabel>({.x = 0, .y = 10, .width = paneWidth}, Lang::TimeRiftAndBurningExpTitle(),
                 LabelStyle{.color = titleColor, .size = 18, .align = TextAlign::Center});
  expedition_ = add<GameImageButton>({.x = 20, .y = 54});
  expedition_->setUrl("expedition/burningexp");
  expedition_->on(Event::Triggered, this,
                  [] { Global::windowMgr()->open(WindowIds::WINDOW_BURNINGEXPEDITION); });
  timeRift_ = add<GameImageButton>({.x = 220, .y = 54});
  timeRift_->setUrl("expedition/time");
  timeRift_->on(Event::Triggered, this,
                [] { Global::windowMgr()->open(WindowIds::WINDOW_TIMERIFT); });
  offerToGuide(timeRift_, {TimeRiftGuideAction});
}

// The references go before the base class disposes the window.
void BurningExpEnterLayer::onDispose() {
  expedition_ = nullptr;
  timeRift_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::expedition
