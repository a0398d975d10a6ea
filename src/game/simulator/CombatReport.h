#pragma once

#include <vector>

namespace pelor::sim {

/// The arguments of `LocalCombatEnd`.
struct CombatReport {
  int result = 0;     ///< A `CombatEnums::CombatResult`.
  int deadCount = 0;  ///< Of the left roster.

  // What the modes of several fights carry over: role id, HP rate and MP for each unit.
  std::vector<int> ownList;
  std::vector<int> enemyList;
};

}  // namespace pelor::sim
