/*
 * Derives the sheet row and level whenever the spell id is set, and the level-free id on request.
 */
#include "ui/scene/unit/BaseSpell.h"

#include "game/data/common/SheetRules.h"
#include "game/data/sheets/SheetSpellData.h"

namespace pelor {

void BaseSpell::setSpellId(int spellId) {
  spellId_ = spellId;
  Model = SheetSpellData::findByPK(spellId);
  level_ = Common::getSpellLevel(spellId);
}

int BaseSpell::spellSingleId() const {
  return Common::getSpellId(spellId_);
}

}  // namespace pelor
