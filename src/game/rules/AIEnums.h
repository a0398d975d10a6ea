#pragma once

#include <cstdint>

/// The vocabulary of the unit AI. The server shares it, so no value may change.
namespace pelor::AIEnums {

enum AIType : std::int32_t {
  AIType_Combat = 0,
  AIType_Flee = 1,
  AIType_Pass = 2,
};

enum AIStateType : std::int32_t {
  AIStateType_HungUp = 1,
  AIStateType_Move = 2,
  AIStateType_Combat = 3,
};

/// Spell column `AICond`.
enum AICastCond : std::int32_t {
  AICastCond_None = 0,
  AICastCond_SelfHpLess = 1,  ///< Only while the caster's HP rate is at most `AIArg1`.
};

enum AIEventId : std::int32_t {
  AIEvent_CombatStart = 1,
  AIEvent_EnterCombat = 2,  ///< The first hit between the camps.
  AIEvent_CombatEnd = 3,
  AIEvent_OwnerCooldownOver = 4,
  AIEvent_OwnerCastSpellSuccess = 5,
  AIEvent_MoveStart = 6,
  AIEvent_MoveStoped = 7,    ///< An arrival, a teleport, or the end of a knockback or charge.
  AIEvent_MovePassived = 8,  ///< The start of a knockback or charge.
  AIEvent_OwnerAttackTooFar = 9,
  AIEvent_OwnerTryUseSpell = 10,
  AIEvent_UnitDead = 11,  ///< Also for a corpse that awaits its rebirth.
  AIEvent_UnitAdded = 12,
  AIEvent_ActionStateUpdated = 13,
  AIEvent_OwnerCastingInterrupted = 14,
  AIEvent_UnitMoveSpeedUpdated = 15,
  AIEvent_UnitReborth = 16,
  AIEvent_MpMax = 17,
  AIEvent_SpellChanged = 18,
};

}  // namespace pelor::AIEnums
