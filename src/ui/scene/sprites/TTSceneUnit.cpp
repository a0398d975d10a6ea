/*
 * Puts a start clip before the ordinary setup of a totem's figure. mcCompleteCB plays the clip,
 * and its completion calls startEnded, which passes the same group and reload flag on to the base
 * class.
 */
#include "ui/scene/sprites/TTSceneUnit.h"

#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Trace.h"
#include "engine/display/Juggler.h"

namespace pelor {

void TTSceneUnit::mcCompleteCB(const Ref<ResLoadingGroup>& group, bool reload) {
  // The pack may load again while the clip is playing, so the old one goes first.
  if (startClip_) releaseObject(std::exchange(startClip_, nullptr));
  const auto pack = group->getAnimationPack("mc");
  startClip_ = pack ? pack->createAnimation("mc_start") : nullptr;
  if (!startClip_) {
    trace("The totem of shape {} has no start clip", roleTextureId());
    return;
  }
  addChild(startClip_);
  startClip_->setCompleteCB({this, [this, group, reload] { startEnded(group, reload); }});
  if (const auto juggler = spriteJuggler()) juggler->add(startClip_);
}

void TTSceneUnit::startEnded(const Ref<ResLoadingGroup>& group, bool reload) {
  if (startClip_) releaseObject(std::exchange(startClip_, nullptr));
  SceneUnit::mcCompleteCB(group, reload);
}

void TTSceneUnit::onDispose() {
  if (startClip_) releaseObject(std::exchange(startClip_, nullptr));
  SceneUnit::onDispose();
}

}  // namespace pelor
