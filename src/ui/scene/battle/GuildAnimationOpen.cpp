/*
 * Covers the screen while a guild relay fight is set up, moving through phases that share the same
 * few members. Once both animation packs are in, loaded() plays the closing doors or goes straight
 * to waiting(), where a repeating tick() redraws the countdown and finally swaps it for the
 * loading clip. A FlashScreen event may cut in during any phase: clearPhase() removes whatever
 * shows, the opening doors play, and exitDone() disposes the cover and reports SCENE_COMPLETE.
 */
#include "ui/scene/battle/GuildAnimationOpen.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/Sound.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Numbers.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {
namespace {

constexpr double kMinimumSeconds = 0.5;
constexpr double kTickSeconds = 0.5;
constexpr int kCountdownGlyphs = 2;

// Takes the member itself by reference, so the caller's Ref is empty afterwards and a second call
// does nothing.
template <class T>
void drop(Ref<T>& object) {
  if (!object) return;
  object->leaveJugglers();
  object->dispose();
  object.reset();
}

}  // namespace

double GuildAnimationOpen::width() const {
  return Enums::fullWidth;
}

double GuildAnimationOpen::height() const {
  return Enums::fullHeight;
}

void GuildAnimationOpen::onCreate() {
  Sprite::onCreate();
  on(GameEvent::FlashScreen, this, &GuildAnimationOpen::flashScreen);
  group_ = Res::createGroup();
  group_->loadAnimPack("ui/guild_open", "guild");
  group_->loadAnimPack("ui/guild_loading", "loading");
  group_->start({this, &GuildAnimationOpen::loaded});
}

// Null when the pack or the clip is not there, so callers check the result. The height does the
// centring: a 400-high clip on a 640-high cover starts at y 120, while x comes to 0 because
// width() is the full width.
Ref<MovieClip> GuildAnimationOpen::centred(const std::string& name) {
  const auto pack = group_ ? group_->getAnimationPack("guild") : nullptr;
  const auto clip = pack ? pack->createAnimation(name) : nullptr;
  if (!clip) return nullptr;
  clip->setPosition((width() - Enums::fullWidth) / 2, (height() - clip->height()) / 2);
  addChild(clip);
  juggler().add(clip);
  return clip;
}

void GuildAnimationOpen::loaded(const Ref<ResLoadingGroup>& /*group*/) {
  isLoaded_ = true;
  if (_isClase) {
    door_ = centred("close1");
    if (door_) door_->setCompleteCB({this, &GuildAnimationOpen::waiting});
    Res::playSound("sound/ui/guildclose");
    // Without the clip no completion would ever call waiting().
    if (!door_) waiting();
  } else {
    waiting();
  }
  // The closing doors do not hold up the minimum time.
  minimumTime_ =
      juggler().delayCall({this, [] { CombatLoading::delayCellHander(); }}, kMinimumSeconds);
}

void GuildAnimationOpen::waiting() {
  if (isLeaving_) return;
  drop(door_);
  door_ = centred("await");
  Sound::playBGM("sound/ui/guildwait", true);
  const double top = door_ ? door_->y() : 0;
  const auto texts = group_->getAnimationPack("loading");
  caption_ = texts ? texts->createAnimation("open_text") : nullptr;
  if (caption_) {
    caption_->setPosition(Enums::fullWidth - 280, top + 510);
    addChild(caption_);
  }
  number_ = add<ImageNumbers>(kCountdownGlyphs, largeDigitsGap);
  number_->setPosition(Enums::fullWidth - 100, top + 505);
  // The caption stands with its figure from the start; a start already past waits for the first
  // tick to give way to the loading clip.
  if (const int remaining = toInt32(_startTime - Common::now() / 1000); remaining >= 0)
    number_->setNum(remaining);
  ticks_ = juggler().repeatCall({this, &GuildAnimationOpen::tick}, kTickSeconds);
}

void GuildAnimationOpen::tick() {
  // The clock is divided by 1000 to match the start time's seconds: a start of 1000 at clock
  // 990000 leaves 10, and at 1001000 gives -1, which ends the countdown.
  const int remaining = toInt32(_startTime - Common::now() / 1000);
  if (remaining >= 0) {
    if (number_) number_->setNum(remaining);
    return;
  }
  const auto texts = group_->getAnimationPack("loading");
  loadingClip_ = texts ? texts->createAnimation("open_loading") : nullptr;
  if (loadingClip_) {
    // The loading clip takes over the caption's place, so this must run before the caption is
    // dropped.
    if (caption_) loadingClip_->setPosition(caption_->x(), caption_->y());
    addChild(loadingClip_);
    juggler().add(loadingClip_);
  }
  drop(caption_);
  if (number_) number_->dispose();
  number_.reset();
  drop(ticks_);
}

int GuildAnimationOpen::countdown() const {
  return number_ ? number_->num() : -1;
}

void GuildAnimationOpen::clearPhase() {
  drop(door_);
  drop(caption_);
  if (number_) number_->dispose();
  number_.reset();
  drop(ticks_);
  drop(loadingClip_);
}

void GuildAnimationOpen::flashScreen() {
  // Only the first event counts; a second would restart the doors and report the end twice.
  if (std::exchange(isLeaving_, true)) return;
  clearPhase();
  const auto director = Global::sceneMgr();
  const bool first = !director || director->guilPresentLevel() == 0;
  Res::playSound(first ? "sound/ui/guildstart" : "sound/ui/guildstart1");
  // Before the packs are in there is nothing to play, so the cover leaves at once and onDispose()
  // cancels the load.
  door_ = isLoaded_ ? centred("open") : nullptr;
  if (door_) {
    door_->setCompleteCB({this, &GuildAnimationOpen::exitDone});
  } else {
    exitDone();
  }
}

void GuildAnimationOpen::exitDone() {
  const auto director = Global::sceneMgr();
  dispose();
  if (director) director->dispatch(GameEvent::SCENE_COMPLETE);
}

void GuildAnimationOpen::onDispose() {
  CombatLoading::forget(this);
  if (group_) group_->cancel();
  group_.reset();
  clearPhase();
  drop(minimumTime_);
  Sprite::onDispose();
}

}  // namespace pelor
