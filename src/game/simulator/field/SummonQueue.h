#pragma once

#include <map>

#include "game/simulator/core/Measures.h"
#include "game/simulator/spell/Aim.h"
#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class ProxyCombatManager;

/// The monsters that have been summoned and are about to enter the field.
class SummonQueue {
 public:
  explicit SummonQueue(ProxyCombatManager& combat) : combat_(combat) {}

  /// Calls the monsters of a summon set, at the spell's level. They come even if the summoner dies
  /// meanwhile. Throws `Error` if a monster has no row at that level, or no place to enter.
  void suommon(Creature& summoner, const Aim& aim, int summonId, int level);

  /// Those that have not entered yet never will.
  void cleanup();

 private:
  struct SummonMonster {
    int mMonsterId;
    int mSummoner;  // A unit id.
    Position mPos;
    Camp mCombatCamp;
    int mSurvivalTime;  // In seconds.
  };

  int nextShowMonsterSerial() { return ++serial_; }
  void enter(const SummonMonster& summon);

  ProxyCombatManager& combat_;
  std::map<int, Timer> pending_;  // By serial.
  int serial_ = 0;
};

}  // namespace pelor::sim
