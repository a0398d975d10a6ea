#pragma once

#include "engine/base/Ref.h"

namespace pelor {

/// One of the player's heroes just before a fight, from which the result screens work out the
/// experience it gained.
class CombatFrontBase : public Object {
 public:
  CombatFrontBase(int roleId, int roleLevel, int roleExp)
      : roleId(roleId), roleLevel(roleLevel), roleExp(roleExp) {}

  int roleId;
  int roleLevel;
  int roleExp;
};

}  // namespace pelor
