/*
 * Completes a challenge's record after decoding: the base must read `Type` before `mode()` can
 * find the row that names the hero.
 */
#include "game/records/DailyActCombatData.h"

#include "game/records/Role.h"

namespace pelor {

void DailyActCombatData::deserialize(ByteReader& in) {
  DailyActCombatDataBase::deserialize(in);
  role = mode() ? Role::RoleDB(mode()->RoleId) : nullptr;
}

}  // namespace pelor
