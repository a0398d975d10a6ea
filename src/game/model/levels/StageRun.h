#pragma once

#include "game/model/levels/CarriedStates.h"

namespace pelor {

class ExpeditionMonsterDB;

/// A run through the expedition or the time rift: numbered stages, each a fight and then a box.
struct StageRun {
  // The answers of `stateOf`.
  static constexpr int Passed = 1;
  static constexpr int Current = 2;
  static constexpr int Ahead = 3;

  // The two controls of a stage.
  static constexpr int Fight = 1;
  static constexpr int Box = 2;

  int currentStage() const;
  int stateOf(int stage) const;
  bool canOperate(int stage, int control) const;

  /// Takes over what the server reports.
  void update(int wonStage, int boxValue, const RecordList<RoleDyncDB>& states,
              const RecordList<ExpeditionMonsterDB>& nextEnemies);
  void restart(int resets, const RecordList<ExpeditionMonsterDB>& firstEnemies);

  /// Whether the server has been asked since the game was entered.
  bool fetched = false;
  int resetsUsed = 0;
  /// The last stage whose fight was won.
  int step = 0;
  /// Whether the box of that stage is taken. There is none before the first stage.
  bool boxTaken = false;
  CarriedStates heroes;
  /// Those of the stage to fight.
  RecordList<ExpeditionMonsterDB> enemies;
};

}  // namespace pelor
