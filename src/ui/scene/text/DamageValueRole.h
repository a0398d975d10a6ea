#pragma once

#include <vector>

#include "game/records/Role.h"

namespace pelor {

/// One unit of a fight in its damage tally: a hero record to draw it by, and what it has dealt.
class DamageValueRole : public Role {
 public:
  /// A new entry for the role's row, which may be missing.
  static Ref<DamageValueRole> DamageValueRoleDB(int roleId, int level = 1, int starLevel = 1,
                                                int qualityLevel = 1, int entityId = 0,
                                                int combatCamp = 1, int summonerId = 0,
                                                std::vector<int> spellLevels = {});

  /// The damage dealt, as a positive number.
  int damages = 0;
  int combatCamp = 0;
  int entityId = 0;
  int summonerId = 0;
};

}  // namespace pelor
