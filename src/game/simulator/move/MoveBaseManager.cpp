/*
 * Derives positions from a start point, a start time and a destination. `movePos` sets these and
 * `scheduleArrival` starts the timer that ends the move, while `calcPosition` interpolates in
 * between. A change of speed or mobility replaces the timer but not the start point, so
 * `updatePosition` has to run before the change, while the old values still hold.
 */
#include "game/simulator/move/MoveBaseManager.h"

#include "game/simulator/ProxyCombatBase.h"
#include "game/simulator/core/Measures.h"

namespace pelor::sim {
namespace {

/// A speed is the distance covered in this many ms.
constexpr double speedPeriod = 10000;

// Rounds down, not towards zero: a third of the way from 0 to -100 is -34.
int interpolate(double from, double to, int elapsed, int total) {
  return toInt32(from + std::floor((to - from) * elapsed / total));
}

}  // namespace

// Rounds up, so a move never arrives early: a distance of 1 at speed 6000 takes 2 ms, not 1.67.
int MoveBaseManager::getMoveTime(int distance, double speed) {
  return ceilToInt(distance * speedPeriod / speed);
}

int MoveBaseManager::moveToPosNeedTime(int x, int speed) const {
  return speed > 0 ? getMoveTime(laneDistance(last_, {.x = x}), speed) : 0;
}

int MoveBaseManager::movePos(Position destination) {
  if (!isMoveable() || destination == last_) return 0;
  if (direction_ == MOVE_DIRECTION_DESTPOS && destination == destination_) return 0;

  clearMoveTimer();
  // Must come before the new destination is set, because it still interpolates towards the old
  // one.
  updatePosition();
  destination_ = destination;
  direction_ = MOVE_DIRECTION_DESTPOS;
  return scheduleArrival();
}

bool MoveBaseManager::moveStop() {
  if (direction_ == MOVE_DIRECTION_STOP) return false;
  clearMoveTimer();
  // Must come before the direction changes, because a stopped mover just reports `last_`.
  updatePosition();
  direction_ = MOVE_DIRECTION_STOP;
  return true;
}

bool MoveBaseManager::moveSpeedUpdated() {
  if (direction_ == MOVE_DIRECTION_STOP) return false;
  clearMoveTimer();
  scheduleArrival();
  return true;
}

void MoveBaseManager::moveStateUpdated() {
  if (direction_ == MOVE_DIRECTION_STOP) return;
  clearMoveTimer();
  if (isMoveable()) scheduleArrival();
}

Position MoveBaseManager::calcPosition() {
  if (!isMoving()) return last_;
  const int elapsed = wrappingSubtract(combat_.nowTime(), lastTime_);
  if (elapsed <= 0) return last_;
  const int total = moveToPosNeedTime(destination_.x, moveSpeed());
  if (total <= 0) return last_;

  // From the full time on, the destination is taken as it is, without rounding.
  if (elapsed >= total) {
    computed_ = destination_;
  } else {
    computed_ = {interpolate(last_.x, destination_.x, elapsed, total),
                 interpolate(last_.y, destination_.y, elapsed, total)};
  }
  return computed_;
}

void MoveBaseManager::updatePosition() {
  last_ = calcPosition();
  lastTime_ = combat_.nowTime();
}

void MoveBaseManager::setPosition(Position position) {
  last_ = position;
  computed_ = position;
}

bool MoveBaseManager::isMoving() const {
  return direction_ != MOVE_DIRECTION_STOP && moveSpeed() > 0 && isMoveable();
}

void MoveBaseManager::clearMoveTimer() {
  cancelTimer(moveTimer_);
}

void MoveBaseManager::moveArrivedCB() {
  // This timer has fired, so its handle is dropped before `moveStop` cancels what is left.
  moveTimer_.reset();
  moveStop();
}

int MoveBaseManager::scheduleArrival() {
  const int duration = moveToPosNeedTime(destination_.x, moveSpeed());
  if (duration > 0) {
    moveTimer_ = combat_.timer().setTimeout(duration, {&timerOwner_, [this] { moveArrivedCB(); }});
  }
  return duration;
}

}  // namespace pelor::sim
