#pragma once

#include <vector>

#include "engine/base/Numbers.h"

// The simulator's units of measure. Times are milliseconds on the fight's clock, distances are
// pixels, and a speed is the distance covered in 10000 ms.

namespace pelor::sim {

class Creature;

/// Units stay in memory as long as their fight, so the simulator refers to them by plain pointer.
using UnitList = std::vector<Creature*>;

/// Cuts a list to a limit from the sheets, where 0 or less means no limit.
inline void keepFirst(UnitList& units, int limit) {
  if (limit > 0 && std::ssize(units) > limit) units.resize(limit);
}

/// Rates in the sheets and records are in 1/10000.
inline constexpr double rateScale = 10000;

/// A unit's most MP, which is also the price of its ultimate.
inline constexpr int fullMp = 1000;

enum Camp : int {
  Camp_All = 0,
  Camp_Left = 1,  ///< The attackers: the player's heroes.
  Camp_Right = 2,
};

inline Camp getHostileCamp(Camp camp) {
  return camp == Camp_Left ? Camp_Right : Camp_Left;
}

/// The camp that a `SpellTargetType` names for someone of camp `own`.
Camp campOfTargetType(int targetType, Camp own);

inline int floorToInt(double value) {
  return toInt32(std::floor(value));
}
inline int ceilToInt(double value) {
  return toInt32(std::ceil(value));
}

/// A sheet value that grows with every level above the first.
inline int valueAtLevel(int base, int growth, int level) {
  return wrappingAdd(base, wrappingMultiply(growth, wrappingSubtract(level, 1)));
}

}  // namespace pelor::sim
