/*
 * Builds a tally entry from a role's id, its levels and its place in the fight.
 */
#include "ui/scene/text/DamageValueRole.h"

#include "game/data/sheets/SheetRoleData.h"

namespace pelor {

Ref<DamageValueRole> DamageValueRole::DamageValueRoleDB(int roleId, int level, int starLevel,
                                                        int qualityLevel, int entityId,
                                                        int combatCamp, int summonerId,
                                                        std::vector<int> spellLevels) {
  auto role = make<DamageValueRole>();
  // The id is also stored by itself below, so it is kept when no row is found. The damage total is
  // not set here and starts at 0.
  role->Model = SheetRoleData::findByPK(roleId);
  role->RoleId = roleId;
  role->Level = level;
  role->StarLevel = starLevel;
  role->QualityLevel = qualityLevel;
  role->SpellLevels.assign(spellLevels.begin(), spellLevels.end());
  role->entityId = entityId;
  role->combatCamp = combatCamp;
  role->summonerId = summonerId;
  return role;
}

}  // namespace pelor
