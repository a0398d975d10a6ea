#pragma once

#include "game/rules/AIEnums.h"
#include "game/simulator/move/MoveBaseManager.h"

namespace pelor::sim {

class Creature;

/// A unit's movement: tells the battle scene and the AI about it, and adds the passive moves.
///
/// A knockback or a charge puts the unit at the end point at once, and only keeps it from acting
/// for as long as the battle scene shows the move.
class CreatureMoveManager final : public MoveBaseManager {
 public:
  enum Orientation { ORIENTATION_RIGHT, ORIENTATION_LEFT };

  explicit CreatureMoveManager(Creature& owner);

  int movePos(Position destination) override;
  bool moveStop() override;
  bool moveSpeedUpdated() override;
  int moveSpeed() const override;

  /// Ends at the edge of the scene at the latest.
  void knockback(int distance, Orientation orientation);
  void charge(Position destination);
  void teleport(Position destination);

 private:
  bool isMoveable() const override;
  void clearMoveTimer() override;
  void moveArrivedCB() override;

  void startPassiveMove(Position destination, int duration);
  void endPassiveMove();
  void broadcast(AIEnums::AIEventId eventId);

  Creature& owner_;
  int passiveMoves_ = 0;
};

}  // namespace pelor::sim
