/*
 * Loads the clip pack on creation and turns a request into one clip for each target that is still
 * alive and has a parent. playFun stores the request, and play starts it at once or, through
 * onLoaded, when loading ends. Each finished clip lowers running_, and the last one leads to
 * finish, which calls back with the key stored by then.
 */
#include "ui/toolkit/compose/ComposeEffectManager.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/common/DisplayHelpers.h"

namespace pelor {

ComposeEffectManager::ComposeEffectManager() = default;
ComposeEffectManager::~ComposeEffectManager() = default;

void ComposeEffectManager::onCreate() {
  group_ = Res::createGroup();
  group_->loadAnimPack(Pack, "mc");
  // The group completes also when the pack is missing or broken.
  group_->start({this, &ComposeEffectManager::onLoaded});
}

void ComposeEffectManager::onLoaded(const Ref<ResLoadingGroup>& group) {
  pack_ = group->getAnimationPack("mc");
  loaded_ = true;
  if (requested_) play();
}

void ComposeEffectManager::playFun(std::string key, std::vector<Ref<DisplayObject>> list,
                                   Callback<void(std::string)> call, double off) {
  key_ = std::move(key);
  targets_.assign(list.begin(), list.end());
  call_ = std::move(call);
  off_ = off;
  // The clips that run end with this request's callback.
  if (running_ > 0) return;
  requested_ = true;
  play();
}

void ComposeEffectManager::play() {
  // Before loading ends this returns with requested_ still set, which makes onLoaded try again.
  if (!loaded_ || running_ > 0) return;
  requested_ = false;
  for (const auto& weak : targets_) {
    const auto target = weak.lock();
    const auto parent = target ? target->parent() : nullptr;
    const auto clip = pack_ && parent ? pack_->createAnimation(key_) : nullptr;
    if (!clip) continue;
    clip->setTouchable(false);
    // The clip is set by the target's centre, shifted left by off_: a target at x 10, 35 wide,
    // with an offset of 1 gives 26.5.
    clip->setPosition(target->x() + target->width() / 2 - off_, target->y() + target->height() / 2);
    DisplayUtils::addChildAfter(*parent, clip, target);
    clip->setCompleteCB({this, [this, shown = clip.get()] { onClipDone(shown); }});
    juggler().add(clip);
    clips_.push_back(clip);
  }
  running_ = static_cast<int>(clips_.size());
  if (running_ == 0) finish();
}

void ComposeEffectManager::onClipDone(MovieClip* clip) {
  const auto done =
      std::ranges::find(clips_, clip, [](const Ref<MovieClip>& c) { return c.get(); });
  if (done == clips_.end()) return;
  const Ref<MovieClip> finished = *done;
  clips_.erase(done);
  finished->dispose();
  if (--running_ == 0) finish();
}

void ComposeEffectManager::finish() {
  // The callback is taken out before it runs, because it may call playFun and store the next one;
  // clearing call_ afterwards would lose that request's callback.
  const auto call = std::exchange(call_, {});
  call(key_);
}

void ComposeEffectManager::onDispose() {
  if (group_) group_->cancel();
  for (const auto& clip : std::exchange(clips_, {})) clip->dispose();
  running_ = 0;
  call_.reset();
}

}  // namespace pelor
