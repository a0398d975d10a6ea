#pragma once

#include "game/simulator/core/Position.h"
#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class CastSpellInfo;
class Creature;

/// The predicted meeting of a line missile with one unit. Destroying it cancels the hit.
class MissleTarget {
 public:
  MissleTarget(CastSpellInfo& shot, Creature& unit) : shot_(shot), unit_(unit) {}
  MissleTarget(const MissleTarget&) = delete;
  MissleTarget& operator=(const MissleTarget&) = delete;
  ~MissleTarget() { cancelTimer(hitTimer_); }

  /// Predicts afresh from where the two are and how they move.
  void refresh();

 private:
  // Both give 0 for no hit.
  int timeToMovingUnit(Position missile, Position unit) const;
  int timeToStandingUnit(Position missile, Position unit) const;

  CastSpellInfo& shot_;
  Creature& unit_;
  Timer hitTimer_;
};

}  // namespace pelor::sim
