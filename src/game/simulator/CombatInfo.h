#pragma once

#include <vector>

#include "engine/base/Callback.h"

namespace pelor {

class CombatRoleDB;
class ExpeditionMonsterDB;
class RoleDyncDB;

namespace sim {

/// The set-up of one fight. The simulator sorts the rosters in place, and writes back `randomSeed`
/// and `levelType`.
struct CombatInfo : Object {
  explicit CombatInfo(int combatType) : CombatType(combatType) {}

  const int CombatType;  ///< One of `Enums::CombatType_*`.
  int levelType = 0;     ///< Replaced by the level's own type if there is a level.
  int dungeonId = 0;
  int levelId = 0;     ///< Above 0, the waves come from the level sheets.
  int randomSeed = 0;  ///< 0 asks the simulator to choose one.

  /// The server has fixed seed and rosters: ultimates are cast by the AI alone.
  bool isServerCombat = false;
  /// The outcome is reported with `LocalCombatEnd`.
  bool isSendServer = true;
  /// Gets the result after the last wave. It may dispose the simulator.
  Callback<void(int result)> combatEndFunCB;

  std::vector<Ref<CombatRoleDB>> attackRoles;

  // The right roster. An expedition takes `expeditionMonsters`; any other fight takes
  // `defendDyncRoles` if there are any, and `defendRoles` otherwise.
  std::vector<Ref<CombatRoleDB>> defendRoles;
  std::vector<Ref<RoleDyncDB>> defendDyncRoles;
  std::vector<Ref<ExpeditionMonsterDB>> expeditionMonsters;
};

}  // namespace sim
}  // namespace pelor
