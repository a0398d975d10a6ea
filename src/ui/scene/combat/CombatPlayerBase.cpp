/*
 * Keeps the two sides of a fight exactly as the constructor receives them, moving the references
 * and rosters into the members.
 */
#include "ui/scene/combat/CombatPlayerBase.h"

#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatRoleDB.h"

namespace pelor {

CombatPlayerBase::CombatPlayerBase(Ref<ArenaPlayerDB> atkDB, Roster atkRoles,
                                   Ref<ArenaPlayerDB> defDB, Roster defRoles, int videoId,
                                   int atkArg, int defArg)
    : mAtkDB(std::move(atkDB)),
      mAtkRoles(std::move(atkRoles)),
      mDefDB(std::move(defDB)),
      mDefRoles(std::move(defRoles)),
      mVideoId_(videoId),
      mAtkArg_(atkArg),
      mDefArg_(defArg) {}

// Defined here, where the record types held by the references are complete; the header only
// forward-declares them.
CombatPlayerBase::~CombatPlayerBase() = default;

}  // namespace pelor
