#pragma once

#include "engine/base/Ref.h"
#include "game/records/DamageDB.h"

namespace pelor::sim {

class CastSpellInfo;
class Creature;

/// One hit of a shot on one unit: its amount, the change of HP and MP, and the target effects.
/// The caller emits the record.
Ref<DamageDB> spellDamage(const CastSpellInfo& shot, Creature& target);

}  // namespace pelor::sim
