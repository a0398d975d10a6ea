#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"

namespace pelor {

class DelayedCall;
class Juggler;
class UnitData;

/// The data of `GameEvent::MOVE_KNOCKBACK` and `MOVE_CHARGE`: where the forced move goes, and
/// how long it lasts in ms.
struct ForcedMove {
  Point to;
  int time = 0;
};

/// Moves one unit's figure: where it is, where it goes and how fast. The position is worked out
/// when asked, from the time of the unit's juggler, so a frozen juggler freezes the figure in
/// mid-leg; the arrival is a delayed call on that juggler. It also keeps the facing and plays the
/// two forced moves of a fight, knockback and charge.
///
/// Times are milliseconds of `UnitData::juggler`. That juggler is held weakly: once it has gone,
/// or before one is set, no time passes and no arrival comes. The unit owns its manager and is
/// held weakly from here; without it nothing moves. Nothing raises an error: a speed of 0 or less
/// makes legs that take no time and never arrive.
class MoveManager : public Object {
 public:
  static constexpr int MOVEDIRECTION_STOP = 0;
  static constexpr int MOVEDIRECTION_NORTH = 1;
  static constexpr int MOVEDIRECTION_WESTNORTH = 2;
  static constexpr int MOVEDIRECTION_WEST = 3;
  static constexpr int MOVEDIRECTION_WESTSOUTH = 4;
  static constexpr int MOVEDIRECTION_SOUTH = 5;
  static constexpr int MOVEDIRECTION_EASTSOUTH = 6;
  static constexpr int MOVEDIRECTION_EAST = 7;
  static constexpr int MOVEDIRECTION_EASTNORTH = 8;
  static constexpr int MOVEDIRECTION_DESTPOS = 100;

  static constexpr int ROLEDIRECTION_LEFT = -1;
  static constexpr int ROLEDIRECTION_RIGHT = 1;

  /// Takes the unit's speed and follows its `GameEvent::MOVE_SPEED_UPDATED`.
  explicit MoveManager(UnitData* unit);
  ~MoveManager() override;

  /// Where the figure is now. Stopped without a position of its own, it stands at `UnitData::pos`.
  Point position();
  /// Overwrites the position recorded last, and nothing else.
  void setLastPosition(Point point) { lastPosition_ = point; }
  /// The facing, -1 left or 1 right; during a forced move the one from before it.
  int orientations() const { return isSpecial_ ? specialFacing_ : facing_; }
  /// During a knockback or a charge.
  bool isSpecial() const { return isSpecial_; }
  /// `MOVEDIRECTION_STOP` or `MOVEDIRECTION_DESTPOS`.
  int moveDirection() const { return direction_; }
  /// Announces `GameEvent::MOVE_DIRECTION_CHANGED`, unless a stop is set to a stop.
  void setMoveDirection(int direction);
  void setCurrentMoveState(int facing) { facing_ = facing; }
  /// The speed in use, in pixels per 10 s: the unit's own, or that of a forced move.
  int speed() const { return speed_; }
  /// Where the current leg ends, while moving.
  std::optional<Point> destination() const { return destination_; }

  /// Starts a leg to `point` from where the figure is. False when the point is the position
  /// recorded last, which while moving is the start of the running leg: that leg goes on. A leg to
  /// the running leg's end changes nothing.
  bool moveTo(Point point, bool isForced = false);
  /// Ends the current leg where the figure is.
  void stopMove();
  /// Places the figure, stopped. Announces the direction change, twice if it was moving.
  void setPosition(Point point);
  /// As `setPosition`, but the last announcement is `GameEvent::MOVE_MOVE_TELEPORT`.
  void Teleport(Point point);
  /// Forced moves to (x, y) that last `time` ms, keeping the facing.
  void knockBack(double x, double y, int time);
  void charge(double x, double y, int time);
  /// Records the current position and time as those of the last position.
  void updateCurrentPos();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  double now() const;
  double legTime() const;
  void place(Point point);
  void forcedMove(double x, double y, int time, bool isKnockback);
  void startArrival(double milliseconds);
  void cancelArrival();
  void onSpeedUpdated();
  void updateFacing();
  int ownSpeed() const;

  Weak<UnitData> unit_;
  std::optional<Point> lastPosition_;
  double lastTime_ = 0;
  std::optional<Point> destination_;
  int direction_ = MOVEDIRECTION_STOP;
  int facing_ = ROLEDIRECTION_LEFT;
  Ref<DelayedCall> arrival_;
  int speed_ = 0;
  bool isSpecial_ = false;
  int specialFacing_ = ROLEDIRECTION_LEFT;
};

}  // namespace pelor
