/*
 * Reads a spell slot's star bonus from the star level row, where slot 0 is column 1; slots outside
 * 0 to 4 give 0.
 */
#include "game/records/SpellDB.h"

#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/records/Role.h"

namespace pelor {

int SpellDB::TotalLevel(int starLevel, int index, int starExp) {
  if (index < 0 || index > Role::AwakeningSpellSlot) return 0;
  return SheetPartnerStarLevelInfoData::findByPK(starLevel, starExp)->addLvSpell(index + 1);
}

}  // namespace pelor
