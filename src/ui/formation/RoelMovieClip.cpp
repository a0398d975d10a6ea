/*
 * Puts a hero's animated figure on the formation stage and moves it with tweens, chained through
 * their completions. The figure's pack loads independently of these moves, so the figure may
 * appear before, during or after one. isRunning_ stays set for a whole chain and makes
 * setTweenType do nothing meanwhile; onSettled clears it after a drop or a walk, while a leave
 * keeps it set until disposal.
 */
#include "ui/formation/RoelMovieClip.h"

#include <utility>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/Role.h"
#include "ui/scene/combat/FormationDate.h"

namespace pelor::ui::formation {
namespace {

constexpr double dropSeconds = 0.2;
constexpr double squashSeconds = 0.1;
constexpr double walkSeconds = 0.15;
constexpr double leaveSquashSeconds = 0.05;
constexpr double leaveSeconds = 0.1;
constexpr double squash = 0.7;
constexpr double standScale = 0.8;
constexpr Point shadowOffset{-70, -20};

}  // namespace

RoelMovieClip::RoelMovieClip(Point place, int index, Callback<void()> settled)
    : index_(index), place_(place), settled_(std::move(settled)) {}

RoelMovieClip::~RoelMovieClip() = default;

void RoelMovieClip::setRole(const Ref<FormationDate>& entry) {
  if (entry == role_) return;
  role_ = entry;
  // Cancelled before the early return below, so a pack still loading for the former hero is
  // dropped even when the new entry has nothing to show.
  load_.cancel();
  if (stand_) {
    stand_->removeFromParent();
    std::exchange(stand_, nullptr)->dispose();
  }
  if (!entry || !entry->role() || !entry->role()->Model) return;
  load_.pack("role/combat/" + std::to_string(entry->role()->Model->Shape),
             {this, [this, entry](const Ref<AnimationPack>& pack) { showStand(entry, pack); }});
}

void RoelMovieClip::showStand(const Ref<FormationDate>& entry, const Ref<AnimationPack>& pack) {
  // The entry travels with the request and is compared again, as role_ may have changed before the
  // pack came.
  if (entry != role_ || !pack) return;
  stand_ = pack->createAnimation("Stand");
  if (!stand_) return;
  stand_->setScale(standScale);
  addChild(stand_);
  juggler().add(stand_);
}

void RoelMovieClip::setFormationFateType(int level) {
  if (level == fateLevel_) return;
  fateLevel_ = level;
  if (fateEffect_) {
    fateEffect_->removeFromParent();
    std::exchange(fateEffect_, nullptr)->dispose();
  }
  if (level <= 0) return;
  fateEffect_ = Res::getMovieClip("ui/formationFate", "formationFate" + std::to_string(level));
  fateEffect_->setTouchable(false);
  // Index 0 keeps the glow behind the figure, whichever of the two came first.
  addChildAt(fateEffect_, 0);
  juggler().add(fateEffect_);
}

void RoelMovieClip::dropIn() {
  isRunning_ = true;
  // A place at y 300 is entered from y 50. The fall takes 0.2 s and the squash 0.1 s, then
  // settled_ is called.
  setPosition(place_.x, place_.y - DropHeight);
  juggler().tween(this, dropSeconds).yTo(place_.y).onComplete({this, &RoelMovieClip::onLanded});
}

void RoelMovieClip::onLanded() {
  // As a child the shadow would fall along with the figure, so it is added on landing, and just
  // once.
  if (!shadow_) {
    shadow_ = Res::getImage("bg/unitshadow");
    shadow_->setPosition(shadowOffset.x, shadowOffset.y);
    shadow_->setTouchable(false);
    addChildAt(shadow_, 0);
  }
  juggler().tween(this, squashSeconds).scaleYTo(squash).onComplete({this, [this] {
                                                                      setScaleY(1);
                                                                      onSettled();
                                                                    }});
}

void RoelMovieClip::setTweenType(int index, Point place) {
  if (isRunning_ || index == index_) return;
  // Stored before the walk starts, so tweenType() already tells the new place while the figure is
  // under way.
  index_ = index;
  place_ = place;
  isRunning_ = true;
  juggler()
      .tween(this, walkSeconds)
      .moveTo(place.x, place.y)
      .onComplete({this, &RoelMovieClip::onSettled});
}

void RoelMovieClip::onSettled() {
  // Cleared before the call, so that settled_ can start another walk at once.
  isRunning_ = false;
  if (settled_) settled_();
}

void RoelMovieClip::removeAm() {
  isRunning_ = true;
  // Dropped first, so the stage hears nothing more from this figure.
  settled_ = {};
  juggler().removeTweens(this);
  juggler()
      .tween(this, leaveSquashSeconds)
      .scaleYTo(squash)
      .onComplete({this, [this] {
                     // Taken off before the leap, or it would rise with the figure.
                     if (shadow_) shadow_->removeFromParent();
                     shadow_.reset();
                     setScaleY(1);
                     juggler()
                         .tween(this, leaveSeconds)
                         .yTo(y() - DropHeight)
                         .onComplete({this, [this] {
                                        removeFromParent();
                                        dispose();
                                      }});
                   }});
}

void RoelMovieClip::onDispose() {
  load_.cancel();
  if (fateEffect_) std::exchange(fateEffect_, nullptr)->dispose();
  if (stand_) std::exchange(stand_, nullptr)->dispose();
  shadow_.reset();
  settled_ = {};
  role_.reset();
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::formation
