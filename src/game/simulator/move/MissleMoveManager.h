#pragma once

#include "game/simulator/move/MoveBaseManager.h"

namespace pelor::sim {

class CastSpellInfo;

/// The flight of a shot, at its spell's speed. It emits nothing.
class MissleMoveManager final : public MoveBaseManager {
 public:
  MissleMoveManager(ProxyCombatBase& combat, CastSpellInfo& shot, int speed);

  int moveSpeed() const override { return speed_; }

 private:
  void moveArrivedCB() override;

  CastSpellInfo& shot_;
  int speed_;
};

}  // namespace pelor::sim
