#pragma once

#include "game/records/AvatarShape.h"
#include "game/records/base/KingsWarCombatPlayerDBBase.h"

namespace pelor {

/// A player in the king-war knockout.
class KingsWarCombatPlayerDB : public KingsWarCombatPlayerDBBase {
 public:
  int shape() const { return avatarShape(RoleId); }
};

}  // namespace pelor
