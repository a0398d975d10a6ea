/*
 * Lets the figure follow the moves of its unit. Direction changes start or stop a move, which sets
 * isMoving_ and the animation, while updateMoveState copies position and facing from the move
 * manager. Between onKnockback and endKnockback it also raises the body clip, timed by the
 * figure's juggler.
 */
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

// How the figure follows its unit's moves.

namespace pelor {
namespace {

/// The body rises this many pixels per unit of a knock-back's time, so it is 20 up at its end.
constexpr double kKnockbackRise = 20;

}  // namespace

void SceneUnit::onMoveDirectionChanged() {
  const int direction = unitData_->moveMgr()->moveDirection();
  if (direction == MoveManager::MOVEDIRECTION_STOP) {
    stopMove();
  } else if (direction == MoveManager::MOVEDIRECTION_DESTPOS) {
    startMove();
  }
}

void SceneUnit::startMove() {
  if (deadState_ != 0) return;
  isMoving_ = true;
  // A knock-back or a charge moves the figure without walking.
  if (!unitData_->moveMgr()->isSpecial()) {
    stateName_ = ANIMATION_NAME_WALK;
    playAnim();
  }
  joinJuggler();
}

void SceneUnit::stopMove() {
  // Cleared before the death check, so a figure that dies on its way stops as well.
  isMoving_ = false;
  if (deadState_ != 0) return;
  // At rest the figure turns back to its own side, whichever way it walked last.
  const bool facesCampSide = faceDirection_ == 2;
  if (moveFromRightToLeft_ != facesCampSide) {
    moveFromRightToLeft_ = facesCampSide;
    updateScale();
  }
  stateName_ = ANIMATION_NAME_STAND;
  playAnim();
}

void SceneUnit::onTeleport() {
  if (deadState_ != 0) return;
  isMoving_ = true;
  joinJuggler();
}

void SceneUnit::onKnockback(const Value& data) {
  const auto move = data.tryAs<ForcedMove>();
  const auto juggler = spriteJuggler();
  if (!move || !juggler) return;
  isKnockingback_ = true;
  moveStartTime_ = juggler->elapsedTime();
  moveInterval_ = move->time;
  // The move's time is in milliseconds, the juggler counts seconds: 500 becomes 0.5.
  juggler->delayCall({this, &SceneUnit::endKnockback}, move->time / 1000.0);
}

void SceneUnit::endKnockback() {
  isKnockingback_ = false;
  // Brings the body down again, since updateMoveState stops setting its height once the flag is
  // cleared.
  if (roleMC_) roleMC_->setY(0);
}

void SceneUnit::updateMoveState() {
  const auto& moves = unitData_->moveMgr();
  setPosition(moves->position());
  const double scale = displayScale();
  const bool facesRight = moves->orientations() == MoveManager::ROLEDIRECTION_RIGHT;
  if (roleMC_) roleMC_->setScaleX(facesRight ? scale : -scale);
  moveFromRightToLeft_ = moves->orientations() == MoveManager::ROLEDIRECTION_LEFT;
  if (shadow_) shadow_->setPosition(position());

  const auto juggler = spriteJuggler();
  if (isKnockingback_ && roleMC_ && juggler && moveInterval_ > 0) {
    const double elapsed = juggler->elapsedTime() - moveStartTime_;
    // The elapsed time is in seconds and the interval in milliseconds, hence the factor 1000. With
    // an interval of 400, the body is at -10 after 0.2 seconds, half of the full rise.
    roleMC_->setY(-kKnockbackRise * 1000 * elapsed / moveInterval_);
  }
  for (const auto& [key, object] : attachedObj_) placeAttached(object);
}

}  // namespace pelor
