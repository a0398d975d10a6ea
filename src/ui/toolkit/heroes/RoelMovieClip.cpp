/*
 * Shows a hero's looping figure whose art arrives later than the request for it. setRole drops the
 * running load and the old clip, and loadAnimations starts a group that ends in mcCompleteCB,
 * which builds the clip and passes it to playAnim. The flash of playAm runs apart from this, with
 * a clip of its own.
 */
#include "ui/toolkit/heroes/RoelMovieClip.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/Role.h"
#include "ui/toolkit/heroes/HeroFigure.h"

namespace pelor {
namespace {

constexpr double figureScale = 1.2;

}  // namespace

RoelMovieClip::RoelMovieClip() = default;

RoelMovieClip::~RoelMovieClip() = default;

void RoelMovieClip::onCreate() {
  Sprite::onCreate();
  addChild({.x = -88, .y = -170, .alpha = 0.7}, Res::getImage("images/player_shadow"));
}

void RoelMovieClip::setRole(Ref<Role> role) {
  if (role == role_) return;
  cancelLoad();
  stopAnim();
  role_ = std::move(role);
  if (role_) loadAnimations();
}

void RoelMovieClip::loadAnimations() {
  loadingGroup_ = Res::createGroup();
  loadingGroup_->loadAnimPack(heroFigurePack(role_->Model->Shape), "mc");
  // The hero is captured here, so that mcCompleteCB can tell which request has finished.
  loadingGroup_->start({this, [this, hero = role_](const Ref<ResLoadingGroup>& group) {
                          mcCompleteCB(group, hero);
                        }});
}

void RoelMovieClip::mcCompleteCB(const Ref<ResLoadingGroup>& group, const Ref<Role>& hero) {
  loadingGroup_ = nullptr;
  // role_ may have changed since the load began; its result must not replace the newer hero's
  // figure.
  if (hero != role_) return;
  const auto pack = group->getAnimationPack("mc");
  const auto clip = pack ? pack->createAnimation("Stand") : nullptr;
  // Without the pack or its clip only the shadow remains, as setRole has already removed the
  // former figure.
  if (!clip) return;
  clip->setScale(figureScale);
  playAnim(clip);
}

void RoelMovieClip::playAnim(const Ref<MovieClip>& clip) {
  roleMc_ = clip;
  // Index 1 lies just above the shadow and below a running flash; with no children yet, the index
  // falls to 0.
  addChildAt(clip, std::min(1, numChildren()));
  juggler().add(clip);
}

void RoelMovieClip::stopAnim() {
  // The member is emptied before the disposal, so a second call finds nothing to dispose of.
  if (const auto clip = std::exchange(roleMc_, nullptr)) clip->dispose();
}

void RoelMovieClip::playAm() {
  // A flash still playing gives way, so that two never overlap.
  if (levelEvolutionMc_) levelEvolutionMc_->dispose();
  levelEvolutionMc_ = addChild({}, Res::getMovieClip("ui/shenjie", "shenjie"));
  levelEvolutionMc_->setCompleteCB({this, [this] {
                                      if (const auto flash =
                                              std::exchange(levelEvolutionMc_, nullptr))
                                        flash->dispose();
                                    }});
  juggler().add(levelEvolutionMc_);
}

void RoelMovieClip::cancelLoad() {
  if (const auto group = std::exchange(loadingGroup_, nullptr)) group->cancel();
}

void RoelMovieClip::onDispose() {
  stopAnim();
  cancelLoad();
  if (const auto flash = std::exchange(levelEvolutionMc_, nullptr)) flash->dispose();
  role_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor
