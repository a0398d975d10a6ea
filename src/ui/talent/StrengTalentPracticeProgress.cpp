/*
 * Plays the result of a strengthening or a change on the talent ring, then hands over to the base
 * class's full-ring animation. playAm starts a clip and a short delay; startSweep then sets the
 * sweep's time to 0, and advanceTime moves it on frame by frame. mCurrentTime_ is the switch
 * between these phases: below zero the sweep stands still, and only then may the ring leave the
 * clock.
 */
#include "ui/talent/StrengTalentPracticeProgress.h"

#include <algorithm>
#include <numbers>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/TalentProp.h"
#include "ui/talent/TalentChangePane.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/bars/DrawArc.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::talent {
namespace {

constexpr double startDelay = 0.2;
// Values of the property's state that playAm tells apart; any other value plays the "strengbest"
// clip.
constexpr int changed = 1;
constexpr int strengthenedOnce = 2;

}  // namespace

StrengTalentPracticeProgress::~StrengTalentPracticeProgress() = default;

void StrengTalentPracticeProgress::init() {
  TalentPracticeProgress::init();
  if (amk()) {
    lightImg_ = amk()->tryCreateImage("progresslight");
    heightImg_ = amk()->tryCreateImage("progrssheightlight");
  }
  if (lightImg_ && progressbar()) {
    progresslight_ = make<DrawArc>(lightImg_);
    progresslight_->place({.x = progressbar()->x(),
                           .y = progressbar()->y(),
                           .width = progressbar()->width(),
                           .height = progressbar()->height(),
                           .touchable = false});
    // The light is placed directly above the progress bar, with the same position and size, so the
    // two arcs coincide.
    addChildAt(progresslight_, childIndex(progressbar()) + 1);
  }
  button()->setWidth(120);
  button()->setX((Width - 120) / 2);
  button()->setLabel(Lang::ChangeTalent());
}

void StrengTalentPracticeProgress::playAm() {
  // Stops a sweep that is still running, so that the new one begins only after its own delay.
  mCurrentTime_ = -1;
  const auto prop = pro();
  if (!prop) return;
  // The sweep's target is read once here and stays fixed until the sweep ends.
  runMaxTarget_ = std::clamp(fillFraction(*prop), 0.0, 1.0);
  if (progresslight_) {
    progresslight_->setAlpha(1);
    progresslight_->drawRatio(0);
  }
  if (playMc_) removeMc(std::exchange(playMc_, nullptr));
  const int state = prop->state;
  playMc_ = ringClip(state == changed            ? "change"
                     : state == strengthenedOnce ? "streng"
                                                 : "strengbest");
  // A changed property is redrawn at once; a strengthened one waits for the end of the sweep.
  if (state == changed) update();
  if (playMc_) {
    const Ref<MovieClip> clip = playMc_;
    clip->setCompleteCB({this, [this, clip] {
                           // An older clip that completes late must not clear the reference to a
                           // newer one.
                           if (playMc_ == clip) playMc_ = nullptr;
                           removeMc(clip);
                         }});
    addMc(clip);
  }
  addToClock();
  // Restarts the delay, so that two quick calls cause one sweep and not two.
  if (delayCall_) delayCall_->dispose();
  delayCall_ = juggler().delayCall({this, &StrengTalentPracticeProgress::startSweep}, startDelay);
}

void StrengTalentPracticeProgress::startSweep() {
  delayCall_ = nullptr;
  mCurrentTime_ = 0;
}

void StrengTalentPracticeProgress::advanceTime(double seconds) {
  TalentPracticeProgress::advanceTime(seconds);
  if (mCurrentTime_ < 0) return;
  // The phase runs from 0 to 2 over mTotalTime. At 0.25 s it is 0.5 and the light fills half of
  // the target; at 0.75 s it is 1.5 and the light has faded to alpha 0.5.
  const double phase = 2 * mCurrentTime_ / mTotalTime;
  const double target = runMaxTarget_;
  if (phase < 1) {
    if (progresslight_) {
      if (lightImg_) progresslight_->setImage(lightImg_);
      progresslight_->drawRatio(target * phase);
    }
  } else if (phase < 2) {
    if (progressbar()) progressbar()->drawRatio(target);
    if (progresslight_) {
      progresslight_->drawRatio(target);
      if (heightImg_) progresslight_->setImage(heightImg_);
      progresslight_->setAlpha(1 - (phase - 1));
    }
    // startMc_ also marks that the star has been made, so later frames of the same sweep add no
    // second one. The completed clip is removed but the reference stays until the sweep ends.
    if (!startMc_) {
      startMc_ = ringClip("star");
      if (startMc_) {
        const double start = progressbar() ? progressbar()->angleOff() : 3 * std::numbers::pi / 2;
        // The star is turned to the arc's end: a target of 0.25 puts it a quarter turn past the
        // start angle.
        startMc_->setRotation(start + DrawArc::DoublePI * target);
        const Ref<MovieClip> clip = startMc_;
        clip->setCompleteCB({this, [this, clip] { removeMc(clip); }});
        addMc(clip);
      }
    }
  } else {
    // This must come before removeFromClock, which does nothing while the time is 0 or more.
    mCurrentTime_ = -1;
    startMc_ = nullptr;
    const auto prop = pro();
    // The state is read before it is reset to 0: strengthened properties get their redraw here,
    // changed ones had it in playAm.
    if (prop && prop->state > 1) update();
    if (prop) prop->state = 0;
    if (progresslight_) progresslight_->drawRatio(0);
    removeFromClock();
    playerFullAm();
    return;
  }
  // Time is added after drawing, so the first frame of a sweep is drawn at phase 0.
  mCurrentTime_ += seconds;
}

void StrengTalentPracticeProgress::addToClock() {
  TalentPracticeProgress::addToClock();
  const auto prop = pro();
  // A full property keeps its button live even while the ring is on the clock.
  if (!prop || !prop->isFull()) button()->setEnabled(false);
}

void StrengTalentPracticeProgress::removeFromClock() {
  // Refuses to leave the clock in mid-sweep; otherwise advanceTime would no longer be called and
  // the sweep would never finish.
  if (mCurrentTime_ >= 0) return;
  button()->setEnabled(true);
  TalentPracticeProgress::removeFromClock();
}

void StrengTalentPracticeProgress::triggeredHandler() {
  Global::windowMgr()->popUp(
      make<TalentChangePane>(role(), talentIndex(), proIndex(),
                             Callback<void()>(this, &StrengTalentPracticeProgress::onChanged)));
}

void StrengTalentPracticeProgress::onChanged() {
  playAm();
  Res::playSound("sound/ui/talent");
}

void StrengTalentPracticeProgress::onDispose() {
  // The pending delay is cancelled, so startSweep is not called on a disposed ring.
  if (delayCall_) disposeAndReset(delayCall_);
  progresslight_ = nullptr;
  lightImg_ = nullptr;
  heightImg_ = nullptr;
  playMc_ = nullptr;
  startMc_ = nullptr;
  TalentPracticeProgress::onDispose();
}

}  // namespace pelor::ui::talent
