/*
 * Moves a figure along straight legs without a per-frame update. A leg is the last recorded
 * position and time, a destination and a speed; position() interpolates between them, and a
 * delayed call to stopMove ends the leg. Whatever changes the speed or destination in mid-leg must
 * first call updateCurrentPos, or the part already covered is recomputed with the new values.
 * Forced moves use the same legs with a speed of their own.
 */
#include "ui/scene/unit/MoveManager.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

bool isNumber(Point point) {
  return !std::isnan(point.x) && !std::isnan(point.y);
}

double distance(Point from, Point to) {
  return std::hypot(to.x - from.x, to.y - from.y);
}

}  // namespace

// Reads the speed at once, so the unit must not be null here.
MoveManager::MoveManager(UnitData* unit) : unit_(unit), speed_(unit->speed()) {}

MoveManager::~MoveManager() = default;

void MoveManager::onCreate() {
  if (const auto unit = unit_.lock()) {
    unit->on(GameEvent::MOVE_SPEED_UPDATED, this, &MoveManager::onSpeedUpdated);
  }
}

void MoveManager::onDispose() {
  cancelArrival();
  Object::onDispose();
}

Point MoveManager::position() {
  if (direction_ == MOVEDIRECTION_STOP || !destination_) {
    if (!lastPosition_ || !isNumber(*lastPosition_)) {
      const auto unit = unit_.lock();
      // Stored as well as returned, so later changes to the unit's pos no longer move a figure
      // that has a valid recorded position.
      lastPosition_ = unit ? unit->pos : Point();
    }
    return *lastPosition_;
  }
  const Point last = lastPosition_.value_or(Point());
  const double elapsed = now() - lastTime_;
  const double need = legTime();
  if (speed_ <= 0 || elapsed <= 0 || need <= 0) return last;
  // Holds the figure at the end of the leg even if the arrival call has not run yet.
  if (elapsed >= need) return *destination_;
  // Divided last: a share taken first may round a half the wrong way.
  return {last.x + roundHalfUp((destination_->x - last.x) * elapsed / need),
          last.y + roundHalfUp((destination_->y - last.y) * elapsed / need)};
}

void MoveManager::setMoveDirection(int direction) {
  // A repeated DESTPOS passes, since a new leg may face the other way and has to be announced.
  if (direction == direction_ && direction != MOVEDIRECTION_DESTPOS) return;
  direction_ = direction;
  updateFacing();
  if (const auto unit = unit_.lock()) unit->moveStopEvent();
}

bool MoveManager::moveTo(Point point, bool isForced) {
  if (isSpecial_ && !isForced) {
    // An ordinary move breaks off a forced one: the position is taken at the forced speed before
    // the unit's own speed returns.
    updateCurrentPos();
    speed_ = ownSpeed();
    isSpecial_ = false;
  }
  // Called for its side effect: while stopped, it fills lastPosition_ from the unit.
  if (!lastPosition_) position();
  if (point == *lastPosition_) return false;
  if (destination_ && point == *destination_) return true;

  cancelArrival();
  // Must come before the new destination is set, because position() still interpolates towards the
  // old one.
  updateCurrentPos();
  destination_ = point;
  startArrival(legTime());
  setMoveDirection(MOVEDIRECTION_DESTPOS);
  updateFacing();
  return true;
}

void MoveManager::stopMove() {
  if (direction_ == MOVEDIRECTION_STOP) return;
  cancelArrival();
  // Recorded while the old speed, destination and direction still hold. On arrival the full time
  // has passed, so this gives the exact destination.
  updateCurrentPos();
  speed_ = ownSpeed();
  isSpecial_ = false;
  destination_.reset();
  setMoveDirection(MOVEDIRECTION_STOP);
}

void MoveManager::setPosition(Point point) {
  place(point);
  if (const auto unit = unit_.lock()) unit->moveStopEvent();
}

void MoveManager::Teleport(Point point) {
  place(point);
  if (const auto unit = unit_.lock()) unit->Teleport();
}

// The figure is placed before the direction is announced, so that a listener to the first
// announcement already finds it at its new position, and a walk that it starts from there is
// not cut short by the rest of the placement.
void MoveManager::place(Point point) {
  cancelArrival();
  speed_ = ownSpeed();
  lastPosition_ = point;
  lastTime_ = now();
  isSpecial_ = false;
  destination_.reset();
  // Silent when the figure already stood still; the caller's own announcement follows in either
  // case.
  setMoveDirection(MOVEDIRECTION_STOP);
}

void MoveManager::knockBack(double x, double y, int time) {
  forcedMove(x, y, time, true);
}

void MoveManager::charge(double x, double y, int time) {
  forcedMove(x, y, time, false);
}

void MoveManager::forcedMove(double x, double y, int time, bool isKnockback) {
  // Read before stopMove, which ends a running forced move and with it the facing kept for that
  // move.
  specialFacing_ = orientations();
  stopMove();
  const Point to{x, y};
  // Speed is in pixels per 10 s: 300 pixels in 500 ms need 300 * 10000 / 500 = 6000. A time of 0
  // gives speed 0, so no arrival is scheduled.
  speed_ = time == 0 ? 0 : toInt32(distance(position(), to) * 10000 / time);
  isSpecial_ = true;
  moveTo(to, true);
  if (const auto unit = unit_.lock()) {
    unit->dispatch(isKnockback ? GameEvent::MOVE_KNOCKBACK : GameEvent::MOVE_CHARGE,
                   ForcedMove{to, time});
  }
}

void MoveManager::updateCurrentPos() {
  lastPosition_ = position();
  lastTime_ = now();
}

double MoveManager::now() const {
  const auto unit = unit_.lock();
  const auto juggler = unit ? unit->juggler() : nullptr;
  // The juggler counts seconds. Without one, the last recorded time is returned, so the elapsed
  // time is 0.
  return juggler ? juggler->elapsedTime() * 1000 : lastTime_;
}

double MoveManager::legTime() const {
  if (speed_ <= 0 || !lastPosition_ || !destination_) return 0;
  // The inverse of the forced speed: 300 pixels at 6000 take 500 ms.
  return distance(*lastPosition_, *destination_) * 10000 / speed_;
}

void MoveManager::startArrival(double milliseconds) {
  if (milliseconds <= 0) return;
  const auto unit = unit_.lock();
  const auto juggler = unit ? unit->juggler() : nullptr;
  if (juggler) arrival_ = juggler->delayCall({this, &MoveManager::stopMove}, milliseconds / 1000);
}

void MoveManager::cancelArrival() {
  disposeAndReset(arrival_);
}

void MoveManager::onSpeedUpdated() {
  if (direction_ == MOVEDIRECTION_STOP) {
    speed_ = ownSpeed();
    return;
  }
  // Closes the stretch walked at the old speed, then times the rest anew. With 50 pixels left, a
  // new speed of 1000 schedules the arrival in 500 ms.
  updateCurrentPos();
  speed_ = ownSpeed();
  cancelArrival();
  startArrival(legTime());
}

void MoveManager::updateFacing() {
  if (direction_ != MOVEDIRECTION_DESTPOS || !destination_ || !lastPosition_) return;
  // A purely vertical leg matches neither branch and keeps the facing.
  if (destination_->x < lastPosition_->x) {
    facing_ = ROLEDIRECTION_LEFT;
  } else if (destination_->x > lastPosition_->x) {
    facing_ = ROLEDIRECTION_RIGHT;
  }
}

int MoveManager::ownSpeed() const {
  const auto unit = unit_.lock();
  return unit ? unit->speed() : 0;
}

}  // namespace pelor
