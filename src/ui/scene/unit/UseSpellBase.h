#pragma once

#include "engine/base/Object.h"

namespace pelor {

/// What a sprite hands the battle scene when an ultimate spell begins to be shown.
class UseSpellBase : public Object {
 public:
  UseSpellBase(int entityId, int combatCamp, int targetEntityId)
      : EntityId(entityId), CombatCamp(combatCamp), TargetEntityId(targetEntityId) {}

  int EntityId;
  int CombatCamp;
  /// -1 when the cast has no target unit.
  int TargetEntityId;
};

}  // namespace pelor
