/*
 * Keeps the screen black while a fight is set up, with the clip joining when its pack has loaded.
 * The end of the load also starts the minimum time, after which CombatLoading is signalled. The
 * FlashScreen event starts the fade, and exitDone() disposes the pane and reports SCENE_COMPLETE.
 */
#include "ui/scene/battle/LoadingPane.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {
namespace {

constexpr double kMinimumSeconds = 0.5;
constexpr double kFadeSeconds = 0.5;

}  // namespace

double LoadingPane::width() const {
  return Enums::fullWidth;
}

double LoadingPane::height() const {
  return Enums::fullHeight + 4;
}

void LoadingPane::onCreate() {
  Sprite::onCreate();
  add<Quad>(width(), height(), kBlack);
  on(GameEvent::FlashScreen, this, &LoadingPane::flashScreen);
  group_ = Res::createGroup();
  group_->loadAnimPack("effect/duqu", "mc");
  group_->start({this, &LoadingPane::loaded});
}

void LoadingPane::loaded(const Ref<ResLoadingGroup>& group) {
  // The load is over, so onDispose() must find no group left to cancel.
  group_.reset();
  const auto pack = group->getAnimationPack("mc");
  clip_ = pack ? pack->createAnimation("duqu") : nullptr;
  if (clip_) {
    clip_->setPosition(width() - 40, height() - 10);
    addChild(clip_);
    juggler().add(clip_);
  }
  // Counted from the end of the load, and started even when the clip is missing, so the signal
  // still comes.
  minimumTime_ =
      juggler().delayCall({this, [] { CombatLoading::delayCellHander(); }}, kMinimumSeconds);
}

void LoadingPane::flashScreen() {
  // A repeated event would start a second fade and report the end twice.
  if (std::exchange(isLeaving_, true)) return;
  juggler()
      .tween(Ref<DisplayObject>(this), kFadeSeconds)
      .fadeTo(0)
      .onComplete({this, &LoadingPane::exitDone});
}

void LoadingPane::exitDone() {
  const auto director = Global::sceneMgr();
  dispose();
  // The director hears of it once the cover has gone.
  if (director) director->dispatch(GameEvent::SCENE_COMPLETE);
}

void LoadingPane::onDispose() {
  CombatLoading::forget(this);
  if (group_) group_->cancel();
  group_.reset();
  if (clip_) clip_->leaveJugglers();
  clip_.reset();
  if (minimumTime_) minimumTime_->dispose();
  minimumTime_.reset();
  // A pane disposed in mid-fade takes its tween along, so exitDone() is not called on it
  // afterwards.
  juggler().removeTweens(Ref<DisplayObject>(this));
  Sprite::onDispose();
}

}  // namespace pelor
