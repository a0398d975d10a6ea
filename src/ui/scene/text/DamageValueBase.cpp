/*
 * Adds each hit to its caster's total by subtracting the negative damage, so -30 turns 100 into
 * 130.
 */
#include "ui/scene/text/DamageValueBase.h"

#include "engine/base/Numbers.h"
#include "game/records/DamageDB.h"
#include "ui/scene/text/DamageValueRole.h"

namespace pelor {

void DamageValueBase::setDamage(const DamageDB& damage) {
  if (damage.damage >= 0) return;
  for (const auto& role : damageList_) {
    if (role->entityId != damage.casterId) continue;
    role->damages = wrappingSubtract(role->damages, damage.damage);
    return;
  }
}

}  // namespace pelor
