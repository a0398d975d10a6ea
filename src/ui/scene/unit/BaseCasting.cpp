/*
 * Builds the record of a cast and looks up its sheet row whenever the spell id is set, keeping the
 * two in step.
 */
#include "ui/scene/unit/BaseCasting.h"

#include "game/data/sheets/SheetSpellData.h"

namespace pelor {

BaseCasting::BaseCasting(int spellId, double startTime, double lastTime,
                         std::optional<Point> targetPos)
    : startTime(startTime), lastTime(lastTime), targetPos(targetPos) {
  setSpellId(spellId);
}

void BaseCasting::setSpellId(int spellId) {
  spellId_ = spellId;
  Model = SheetSpellData::findByPK(spellId);
}

}  // namespace pelor
