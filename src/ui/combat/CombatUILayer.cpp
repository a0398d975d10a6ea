/*
 * Lays the overlay over a fight and drives it by events. onCreate builds the drops, the two bars,
 * the ultimate pane and, by kind, the pause button and counters, and subscribes to the scene and
 * combat managers. Countdown, wave, auto-cast and speed wait for INIT_ENTER_SCENE. The two bars
 * are containers, so a drama slides each with everything in it. The pause pane lives with the
 * window manager instead, which is why its reference is kept and closed separately.
 */
#include "ui/combat/CombatUILayer.h"

#include <utility>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/PlayerRules.h"
#include "ui/combat/CombatKinds.h"
#include "ui/combat/PlayerSpellPane.h"
#include "ui/combat/SettingsPane.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TextBgPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combat {
namespace {

/// The open action that shows the developer buttons.
constexpr int kDeveloperAction = 1000;
// It also centres the countdown, whose plate is created with the same 120 by 50.
constexpr Size kCounterSize{120, 50};
/// The ultimate bar's top edge, above the view's bottom.
constexpr double kSpellPaneRise = 125;

/// Kinds without the pause button, nor the counters.
constexpr std::initializer_list<int> kNoPauseKinds = {5, 8, 16, 17, 22, 23, 24, 27, 100};
/// Replays, with a pause button but nothing to collect.
constexpr std::initializer_list<int> kNoCounterKinds = {15, 18, 29};

}  // namespace

// Juggler and scene are held weakly and locked when the ultimate pane is built. The tweens below
// go through juggler(), not this juggler_.
CombatUILayer::CombatUILayer(double width, double height, const Ref<Juggler>& juggler,
                             const Ref<CommonScene>& scene)
    : CommonSceneUI(width, height), juggler_(juggler), scene_(scene) {}

// Picks the slot of ComBatSpeed in which a chosen speed is kept: kind 15 uses slot 1 and kind 1
// slot 0, so the two sets of fights remember their speeds apart.
int CombatUILayer::speedGroup(int kind) {
  return isKindOf(kind, {8, 15, 16, 18, 22, 29}) ? 1 : 0;
}

void CombatUILayer::onCreate() {
  CommonSceneUI::onCreate();
  const int kind = currentCombatKind();
  const auto scenes = Global::sceneMgr();
  const auto fights = Global::combatMgr();

  // Added before the bars, so that the drops lie beneath them. The bars in turn must exist before
  // COMBAT_DRAMA is listened for, since onDrama moves both.
  createDropItems();
  top_ = add<Sprite>();
  bottom_ = add<Sprite>();
  if (scenes) scenes->on(GameEvent::COMBAT_DRAMA, this, &CombatUILayer::onDrama);
  if (fights) fights->on(GameEvent::COMBAT_END, this, &CombatUILayer::onCombatEnd);
  if (fights) fights->on(GameEvent::COMBAT_RESULT, this, &CombatUILayer::closePause);

  spellPane_ = bottom_->add<PlayerSpellPane>({.y = viewHeight_ - kSpellPaneRise}, juggler_.lock(),
                                             scene_.lock());

  if (scenes && kind != Enums::SceneType_Drama) {
    scenes->on(GameEvent::INIT_ENTER_SCENE, this, &CombatUILayer::onInitEnterScene);
  }
  if (scenes) scenes->on(GameEvent::ENTER_SCENE, this, &CombatUILayer::onEnterScene);

  // Counters need a kind that is in neither list: kind 1 gets pause and counters, kind 15 the
  // pause alone, kind 5 neither.
  if (!isKindOf(kind, kNoPauseKinds)) {
    pause_ = top_->add<GameImageButton>({.x = 10, .y = 8});
    pause_->setUrl("combat/stop");
    pause_->on(Event::Triggered, this, &CombatUILayer::pauseCombat);
    if (!isKindOf(kind, kNoCounterKinds)) createCounters();
  }
  if (kind != Enums::SceneType_Guild && Common::IsActionOpen(kDeveloperAction)) {
    createDeveloperButtons();
  }
  if (fights) fights->on(GameEvent::COMBAT_BOSS_SPELL, this, &CombatUILayer::onBossSpell);
}

void CombatUILayer::createCounters() {
  boxes_ = top_->add<TextBgPane>({.x = viewWidth_ - 130, .y = 8}, "0", kCounterSize, "combat/box");
  money_ =
      top_->add<TextBgPane>({.x = viewWidth_ - 256, .y = 8}, "0", kCounterSize, "combat/money");
  // Arg holds the running total as a number, starting level with the "0" on the plate;
  // addToCounter adds to it and rewrites the text.
  boxes_->Arg = 0;
  money_->Arg = 0;
  if (const auto scenes = Global::sceneMgr()) {
    scenes->on(GameEvent::DROP_ITEMBOX, this, &CombatUILayer::onDropItemBox);
  }
}

void CombatUILayer::createDeveloperButtons() {
  win_ = top_->add<GameButton>({.x = viewWidth_ / 2 - 150, .y = 64}, Lang::Combat_DevWin());
  win_->on(Event::Triggered, this, &CombatUILayer::winAtOnce);
  fast_ = top_->add<GameButton>({.x = viewWidth_ / 2 + 30, .y = 64}, Lang::Combat_DevFast());
  fast_->arg = 1;
  fast_->on(Event::Triggered, this, &CombatUILayer::switchFast);
}

// Chooses the controls by kind. Kind 1 gets countdown, wave and speed, and auto-cast if allowed;
// kind 16 a centred countdown and speed; kind 15 speed alone; kind 17 none of them.
void CombatUILayer::onInitEnterScene() {
  const int kind = currentCombatKind();
  if (!isKindOf(kind, {15, 17, 29})) createCountdown();
  if (!isKindOf(kind, {15, 16, 17, 18, 29})) {
    if (!isKindOf(kind, {19, 20, 21, 23})) createWaveLabel();
    if (allowsEscrow(kind)) createEscrowButton();
  }
  if (countdown_ && isKindOf(kind, {16, 18}))
    countdown_->setX((viewWidth_ - kCounterSize.width) / 2);
  if (isKindOf(kind, {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 15, 16, 18, 22, 23, 29})) {
    createSpeedButton(kind);
  }
}

void CombatUILayer::addToCounter(const Ref<TextBgPane>& plate, int amount) {
  const int count = plate->Arg.valueOr(0) + amount;
  plate->Arg = count;
  plate->lab()->setText(std::to_string(count));
}

void CombatUILayer::onDropItemBox(Event& event) {
  if (!boxes_) return;
  const int count = event.data().tryAs<int>().value_or(0);
  // An event without a positive count still stands for one box.
  addToCounter(boxes_, count > 0 ? count : 1);
}

void CombatUILayer::onDrama(Event& event) {
  const bool starts = event.data().tryAs<bool>().value_or(false);
  // Slides still under way are dropped first, so that two tweens do not pull on the same bar.
  disposeAndReset(topSlide_);
  disposeAndReset(bottomSlide_);
  // Dramas stop the combat clock: the bars slide on the frame clock.
  if (currentCombatKind() != Enums::SceneType_Guild) {
    topSlide_ = juggler().tween(top_, kSlideSeconds).yTo(starts ? kTopHiddenY : 0);
  }
  bottomSlide_ = juggler().tween(bottom_, kSlideSeconds).yTo(starts ? kBottomHiddenY : 0);
}

void CombatUILayer::onCombatEnd() {
  // No new pause can be opened from here on; a pane that is already open stays until COMBAT_RESULT
  // closes it.
  if (pause_) pause_->setEnabled(false);
}

void CombatUILayer::onBossSpell() {
  // The picture doubles as the flag of a running flash: another boss spell is ignored until the
  // flash completes and clears it.
  if (warning_) return;
  warning_ = addChild({.alpha = 0, .touchable = false}, Res::getImage("bg/warning"));
  warning_->setSize(viewWidth_, viewHeight_);
  Res::playSound("sound/warning");
  // Stretched again on each step: the picture may arrive after it has begun to fade in.
  Tween& flash = juggler().tween(warning_, 0.5).fadeTo(1).reverse().repeat(2);
  flash.onUpdate({this, [this] { warning_->setSize(viewWidth_, viewHeight_); }});
  flash.onComplete({this, [this] { disposeAndReset(warning_); }});
}

void CombatUILayer::pauseCombat() {
  if (const auto clock = Global::vornCombatMgr()) clock->gameStop();
  pausePane_ = make<SettingsPane>();
  if (const auto windows = Global::windowMgr()) windows->popUp(pausePane_);
}

// The result window opens 2 s after the fight's end through a pause, and leaving the fight
// disposes the scene but not the pop-ups: a pane left there would stand over what comes next.
void CombatUILayer::closePause() {
  // Emptying the member first makes a second call harmless, as when the result and then the
  // disposal both come here.
  const auto pane = std::exchange(pausePane_, nullptr);
  // A pane that has already been disposed or taken off the stage needs no removal.
  if (!pane || pane->isDisposed() || !pane->stage()) return;
  if (const auto windows = Global::windowMgr()) windows->removePopUp(pane, true);
}

void CombatUILayer::winAtOnce() {
  if (const auto fights = Global::combatMgr()) fights->CombatWavesEnd();
}

void CombatUILayer::switchFast() {
  // An arg of 1 means that the next tap speeds up. The first tap finds 1, stores 0 and asks for
  // speed 10; the second finds 0, stores 1 and asks for speed 1.
  const bool offersFast = fast_->arg.valueOr(1) == 1;
  fast_->arg = offersFast ? 0 : 1;
  fast_->setLabel(offersFast ? Lang::Combat_DevNormalSpeed() : Lang::Combat_DevFast());
  if (const auto clock = Global::vornCombatMgr()) clock->AddSpeed(offersFast ? 10 : 1);
}

void CombatUILayer::onDispose() {
  // The pane is not a child of this layer, so disposeChildren would not reach it. The timer and
  // the slides go before the children because they work on the countdown and the bars.
  closePause();
  disposeAndReset(countdownTimer_);
  disposeAndReset(topSlide_);
  disposeAndReset(bottomSlide_);
  disposeChildren();
  CommonSceneUI::onDispose();
}

}  // namespace pelor::ui::combat
