/*
 * Draws one property of a talent as a partly filled ring with a picture, a name strip and a
 * button, and runs the clips played over it. The fixed parts are made once on creation, and update
 * refreshes whatever depends on the property. Clips pass through addMc and removeMc, which keep
 * the clip list, the display and the per-frame clock in step: the first clip puts the unit on the
 * clock and the last one removed takes it off.
 */
#include "ui/talent/TalentPracticeProgress.h"

#include <algorithm>

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/records/Role.h"
#include "game/records/TalentProp.h"
#include "ui/talent/PropNameLable.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/bars/DrawArc.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor::ui::talent {
namespace {

constexpr double ringSide = 120;
constexpr double iconSide = 40;
constexpr int strengthenGuideStep = 139;

}  // namespace

TalentPracticeProgress::TalentPracticeProgress(Ref<Role> role, int talentIndex, int proIndex,
                                               Ref<AnimationPack> amk)
    : SpritePane(Width, Height),
      role_(std::move(role)),
      talentIndex_(talentIndex),
      proIndex_(proIndex),
      amk_(std::move(amk)) {}

TalentPracticeProgress::~TalentPracticeProgress() = default;

void TalentPracticeProgress::onCreate() {
  SpritePane::onCreate();
  init();
}

void TalentPracticeProgress::init() {
  const Placement ring{.x = CentreX - ringSide / 2,
                       .y = CentreY - ringSide / 2,
                       .width = ringSide,
                       .height = ringSide,
                       .touchable = false};
  // Without the pack the unit still has its name strip and button, so progressbar_ may stay null
  // and is tested before use.
  if (amk_) {
    if (const auto back = amk_->tryCreateImage("progress_bg")) addChild(ring, back);
    if (const auto bar = amk_->tryCreateImage("progressbar")) {
      progressbar_ = make<DrawArc>(bar);
      addChild(ring, progressbar_);
    }
  }
  propName_ = add<PropNameLable>(
      {.x = (Width - PropNameLable::Width) / 2, .y = 134, .touchable = false}, amk_);
  strengtheningBtn_ = add<GameButton>({.x = 25, .y = 168, .width = 100}, Lang::StrengTalent());
  strengtheningBtn_->on(Event::Triggered, this, [this] { triggeredHandler(); });
  // Only the first of the talent's rings offers its button, so the guide has a single target.
  if (proIndex_ == 0) offerToGuide(strengtheningBtn_, {strengthenGuideStep});
}

// Looks the property up anew on each call instead of keeping it, so a property replaced in the
// hero's list is picked up.
Ref<TalentProp> TalentPracticeProgress::pro() const {
  return talentProp(role_, talentIndex_, proIndex_);
}

void TalentPracticeProgress::update() {
  const auto prop = pro();
  // When the property is gone, the last drawn state stays as it is.
  if (!prop) return;
  // A value above its limit, such as 120 of 100, gives 1.2 and is held to a full ring.
  runMaxTarget_ = std::clamp(fillFraction(*prop), 0.0, 1.0);
  if (progressbar_) progressbar_->drawRatio(runMaxTarget_);
  propName_->setPorp(prop);
  if (propIcon_) disposeAndReset(propIcon_);
  // The picture is made anew each time, because the property in this place may have changed its
  // kind.
  propIcon_ = amk_ ? amk_->tryCreateImage(propImageName(prop->PropId)) : nullptr;
  if (propIcon_) {
    // Just above the ring's background, under the fill.
    propIcon_->place({.x = CentreX - iconSide / 2,
                      .y = CentreY - iconSide / 2,
                      .width = iconSide,
                      .height = iconSide,
                      .touchable = false});
    addChildAt(propIcon_, 1);
  }
  playerFullAm();
}

void TalentPracticeProgress::playerFullAm() {
  // Any running loop is taken down first, so repeated updates never stack two. The exchange clears
  // the field, and its temporary keeps the clip alive while removeMc erases it from the list.
  if (fullMc_) removeMc(std::exchange(fullMc_, nullptr));
  const auto prop = pro();
  if (!prop || !prop->isFull()) return;
  fullMc_ = ringClip("full");
  if (fullMc_) addMc(fullMc_);
}

Ref<MovieClip> TalentPracticeProgress::ringClip(const std::string& name) const {
  const auto clip = amk_ ? amk_->createAnimation(name) : nullptr;
  if (!clip) return nullptr;
  clip->setTouchable(false);
  clip->setPosition(CentreX, CentreY);
  return clip;
}

void TalentPracticeProgress::addMc(const Ref<MovieClip>& clip) {
  // A clip already listed is refused; otherwise it would be advanced twice per frame.
  if (!clip || std::ranges::find(movieClipList_, clip) != movieClipList_.end()) return;
  movieClipList_.push_back(clip);
  addChild(clip);
  addToClock();
}

void TalentPracticeProgress::removeMc(const Ref<MovieClip>& clip) {
  const auto found = std::ranges::find(movieClipList_, clip);
  if (found == movieClipList_.end()) return;
  // The clip has to leave the list before removeFromClock runs, which acts only on an empty list.
  movieClipList_.erase(found);
  clip->dispose();
  removeFromClock();
}

void TalentPracticeProgress::addToClock() {
  isRunIng_ = true;
  // The event marks a change of state: a second clip added while the unit is on the clock sends
  // none.
  if (isOnJuggler() || isDisposed()) return;
  juggler().add(Ref<TalentPracticeProgress>(this));
  dispatch(GameEvent::Updata_TanlentState);
}

void TalentPracticeProgress::removeFromClock() {
  if (!movieClipList_.empty()) return;
  isRunIng_ = false;
  if (!isOnJuggler()) return;
  leaveJugglers();
  dispatch(GameEvent::Updata_TanlentState);
}

void TalentPracticeProgress::advanceTime(double seconds) {
  // A clip may end, and be removed, while the list is walked.
  const auto clips = movieClipList_;
  for (const auto& clip : clips) clip->advanceTime(seconds);
}

void TalentPracticeProgress::triggeredHandler() {
  if (strengtheningFun) strengtheningFun(proIndex_);
}

void TalentPracticeProgress::onDispose() {
  // Leaves the clock directly and not through removeFromClock, so disposal announces nothing.
  leaveJugglers();
  strengtheningFun = {};
  movieClipList_.clear();
  fullMc_ = nullptr;
  role_ = nullptr;
  amk_ = nullptr;
  progressbar_ = nullptr;
  propName_ = nullptr;
  strengtheningBtn_ = nullptr;
  propIcon_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::talent
