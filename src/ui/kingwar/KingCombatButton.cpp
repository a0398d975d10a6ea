/*
 * Builds a dark bar with a tab and three buttons, and slides it in and out at the bottom of the
 * screen. Its resting place is worked out from the screen height when it joins the stage, and each
 * tap on the tab flips one flag that decides both where the bar slides and how the tab looks. Two
 * buttons pop up a new panel at each tap, while the third first checks that the player is among
 * the last 32.
 */
#include "ui/kingwar/KingCombatButton.h"

#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/pvp/KingCombatManager.h"
#include "ui/kingwar/KingCombatFlowerRank.h"
#include "ui/kingwar/MySupportLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr double windowHeight = 450;
constexpr double slide = 0.3;
constexpr double tabX = 345;
constexpr double tabHeight = 31;

}  // namespace

// The window's area is centred in the full height, so half of the spare height lies above it: a
// full height of 600 gives (600 - 450) / 2 + 450 = 525. While fullHeight is still 0 the result is
// 450.
double KingCombatButton::restingY() {
  const double height = Enums::fullHeight > 0 ? Enums::fullHeight : windowHeight;
  return (height - windowHeight) / 2 + windowHeight;
}

void KingCombatButton::onCreate() {
  Sprite::onCreate();
  add<Quad>({.alpha = 0.6}, Width, Height, kBlack);
  toggle_ = add<GameImageButton>();
  toggle_->on(Event::Triggered, this, &KingCombatButton::onToggle);
  placeToggle();
  const auto button = [this](double x, const std::string& label) {
    const auto made = add<GameButton>({.x = x, .y = 16, .width = 120}, label);
    made->setSmallestLabelSize(12);
    return made;
  };
  button(150, Lang::KingCombatFlowerRankTitle())->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<KingCombatFlowerRank>());
  });
  button(340, Lang::KingCombatMySupportTitle())->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<MySupportLayer>());
  });
  button(530, Lang::KingCombatCombatLogTitle())
      ->on(Event::Triggered, this, &KingCombatButton::openRecords);
}

void KingCombatButton::onAddedToStage() {
  Sprite::onAddedToStage();
  setY(restingY());
  // Slid open or not, the bar is out of sight with the window's close while a pop-up covers the
  // window: at 4:3 it rests below the window's area, where a pop-up of the window's size leaves it
  // showing.
  GameWindows::hideUnderPopUps(*this);
}

// Closed, the tab sits 31 above the bar's top edge so that it stays in view while the bar is
// below; open, it moves to the bar's top left corner.
void KingCombatButton::placeToggle() {
  toggle_->setUrl(isOpen_ ? "kingcombat/close" : "kingcombat/open");
  toggle_->setPosition(isOpen_ ? 0 : tabX, isOpen_ ? 0 : -tabHeight);
}

// The flag flips first because both the slide's target and placeToggle() read it. The target is
// reckoned from restingY() and not from the present y, so a tap in mid-slide still ends at the
// right height: with a rest of 525, open is 525 - 72 = 453.
void KingCombatButton::onToggle() {
  isOpen_ = !isOpen_;
  // Drops a slide that is still running, so that two tweens do not pull y in different directions.
  juggler().removeTweens(Ref<Object>(this));
  juggler().tween(Ref<Object>(this), slide).yTo(restingY() - (isOpen_ ? Height : 0));
  placeToggle();
}

void KingCombatButton::openRecords() {
  if (!Global::kingcombatMgr()->selfisIn32())
    return Global::windowMgr()->showMsg(Lang::KingCombatNotIn32_2());
  const auto windows = Global::windowMgr();
  windows->open(WindowIds::WINDOW_KINGCOMBATLOGLAYER, {}, {{windows->currentAction}});
}

void KingCombatButton::onDispose() {
  // The juggler must let go of the bar before it is torn down, or a slide in progress would go on
  // moving it.
  juggler().removeTweens(Ref<Object>(this));
  toggle_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::kingwar
