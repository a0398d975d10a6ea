#pragma once

#include <vector>

#include "game/data/Row.h"
#include "game/rules/GameUtil.h"

namespace pelor {

class CombatRoleDB;
class ExpeditionMonsterDB;
class RoleDyncDB;

namespace sim {

struct CombatInfo;

/// What a unit starts with. There is one function for each kind of source; all of them throw
/// `Error` if the role is not in the sheet.
struct UnitSetup {
  struct Spell {
    int id;
    int level;
  };

  /// A wave's monster or a summon, all from its row. The kind of fight decides its spell levels.
  static UnitSetup create(int roleId, const CombatInfo& info);
  /// Such a monster, with the HP and MP that it has left from an earlier fight.
  static UnitSetup createByDyncRole(const RoleDyncDB& record, const CombatInfo& info);
  /// A monster whose row is scaled to the record's level and stars.
  static UnitSetup createByExpeditionMonster(const ExpeditionMonsterDB& record);
  /// A hero. Throws `Error` if the record lacks spell levels or properties.
  static UnitSetup createByRole(const CombatRoleDB& record);

  Row<SheetRoleData> role;
  int level = 0;
  int starLevel = 0;
  int qualityLevel = 0;
  std::vector<Spell> spells;     ///< Among equal priorities, the earlier one is tried first.
  std::vector<int> spellLevels;  ///< Only passed on to the battle scene.
  PropVector props{};            ///< In the basic form.
  int hpRate = 0;                ///< 0 or less for full HP.
  int mp = 0;
};

/// Throws `Error` if there is no such row.
Row<SheetRoleData> requireRole(int roleId);

}  // namespace sim
}  // namespace pelor
