#pragma once

#include "game/simulator/core/Position.h"
#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class ProxyCombatBase;

/// Moves something along the lane in a straight line. Nothing is stepped: a mover knows where it
/// was at some time and where it is going, and its arrival is a timer.
///
/// A mover has two positions. The *live* one, `calcPosition`, comes from the clock. The *computed*
/// one, `getCurrentPos`, is what the last such call or placement left behind, and may be stale.
/// Targets are ordered by computed positions, so reading a live position changes the fight: never
/// add, skip or cache such a read.
class MoveBaseManager {
 public:
  /// The mover's timers are bound with `timerOwner`, which must own the mover.
  MoveBaseManager(ProxyCombatBase& combat, Object& timerOwner)
      : combat_(combat), timerOwner_(timerOwner) {}
  MoveBaseManager(const MoveBaseManager&) = delete;
  MoveBaseManager& operator=(const MoveBaseManager&) = delete;
  virtual ~MoveBaseManager() = default;

  static int getMoveTime(int distance, double speed);
  /// The time to `x` from where the present move began, or from where the mover stands.
  int moveToPosNeedTime(int x, int speed) const;

  /// Starts a move and returns its duration. With a duration of 0 it never arrives.
  virtual int movePos(Position destination);
  /// These two return whether a move was under way.
  virtual bool moveStop();
  virtual bool moveSpeedUpdated();
  /// To be called when `isMoveable` has changed.
  void moveStateUpdated();

  Position calcPosition();
  Position getCurrentPos() const { return computed_; }
  /// Only meaningful while a move is under way.
  Position getDestPos() const { return destination_; }

  /// Makes the live position the start of the rest of the move.
  void updatePosition();
  void setPosition(Position position);

  bool isMoving() const;
  virtual int moveSpeed() const = 0;

 protected:
  virtual bool isMoveable() const { return true; }
  virtual void clearMoveTimer();
  virtual void moveArrivedCB();

  Position lastPosition() const { return last_; }

  Timer moveTimer_;

 private:
  enum Direction { MOVE_DIRECTION_STOP, MOVE_DIRECTION_DESTPOS };

  int scheduleArrival();

  ProxyCombatBase& combat_;
  Object& timerOwner_;
  Direction direction_ = MOVE_DIRECTION_STOP;
  Position destination_;
  Position last_;  // Where the mover was at `lastTime_`.
  int lastTime_ = 0;
  Position computed_;
};

}  // namespace pelor::sim
