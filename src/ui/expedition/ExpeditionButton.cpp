/*
 * Draws one control of a run's map as a clip and passes its taps on. init stores the stage and
 * redraw asks the run for its state, then show swaps the clip; beginOpening, play and the callback
 * at the clip's end take a box through its opening. The flag opening_ keeps redraws out for that
 * time, so it has to fall before the window redraws the chain.
 */
#include "ui/expedition/ExpeditionButton.h"

#include <string>

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"

namespace pelor::ui::expedition {
namespace {

constexpr double boxShiftX = 20;
constexpr double boxShiftY = -40;

std::string boxClip(const RunMode::Stage& stage) {
  return "box_" + std::to_string(stage.BoxLevel);
}

}  // namespace

ExpeditionButton::ExpeditionButton(const RunMode& mode, int type) : mode_(mode), type_(type) {}

ExpeditionButton::~ExpeditionButton() = default;

void ExpeditionButton::onCreate() {
  SpriteButton::onCreate();
  on(Event::Triggered, this, &ExpeditionButton::onTap);
}

void ExpeditionButton::setPack(Ref<AnimationPack> pack) {
  pack_ = std::move(pack);
  // A stage number of 0 means that init has not run yet, and its first redraw will find the pack
  // stored.
  if (stage_.ID != 0 && !opening_) redraw();
}

void ExpeditionButton::init(const RunMode::Stage& stage) {
  // What the box held is shown for its own stage; the window redraws the chain once it has.
  if (opening_) return;
  stage_ = stage;
  redraw();
}

void ExpeditionButton::beginOpening() {
  opening_ = true;
  setEnabled(false);
}

void ExpeditionButton::redraw() {
  const int state = mode_.stateOf(stage_.ID);
  const bool operable = mode_.canOperate(stage_.ID, type_);
  if (type_ == Fight) {
    setPosition({static_cast<double>(stage_.LevelPosX), static_cast<double>(stage_.LevelPosY)});
    setEnabled(operable);
    show(operable ? "point_1" : "point_0", false);
    return;
  }
  setPosition({stage_.BoxPosX + boxShiftX, stage_.BoxPosY + boxShiftY});
  if (state == StageRun::Passed) {
    setEnabled(false);
    show(boxClip(stage_) + "_open", false);
  } else {
    // The current stage: its box waits to be taken, or the stage is still to be won.
    setEnabled(operable);
    show(boxClip(stage_), operable);
  }
}

void ExpeditionButton::show(const std::string& clip, bool looping) {
  // A clip that already shows in the same way is left alone, so a redraw does not start a looping
  // box over. Being on the juggler is what tells a running clip from a still one.
  if (picture_ && picture_->symName() == clip && picture_->isOnJuggler() == looping) return;
  if (picture_) picture_->dispose();
  picture_ = pack_ ? pack_->createAnimation(clip) : nullptr;
  if (!picture_) return;
  addChild(picture_);
  if (looping) juggler().add(picture_);
}

void ExpeditionButton::play(Callback<void()> done) {
  if (picture_) picture_->dispose();
  picture_ = pack_ ? pack_->createAnimation(boxClip(stage_) + "_play") : nullptr;
  if (!picture_) {
    // The flag falls before the call, here and below, because done may lead back to init, which
    // returns early while it is set.
    opening_ = false;
    done();
    return;
  }
  addChild(picture_);
  picture_->setCompleteCB({this, [this, done] {
                             opening_ = false;
                             done();
                           }});
  juggler().add(picture_);
}

void ExpeditionButton::onTap() {
  // The run is asked again at the tap, as it may have moved on since the last redraw set the lock.
  if (!isEnabled() || mode_.stateOf(stage_.ID) == StageRun::Passed ||
      !mode_.canOperate(stage_.ID, type_))
    return;
  callBackFun(*this, stage_, type_);
}

void ExpeditionButton::onDispose() {
  if (picture_) picture_->dispose();
  picture_ = nullptr;
  pack_ = nullptr;
  callBackFun.reset();
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::expedition
