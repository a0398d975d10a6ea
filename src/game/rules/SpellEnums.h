#pragma once

#include <cstdint>

/// The codes of the spell sheet. The server shares them, so no value may change.
namespace pelor::SpellEnums {

/// Columns `castTarget` and `selectTargetType`: whom a spell is aimed at.
enum SpellSelectTargetWay : std::int32_t {
  SpellSelectTargetWay_None = 0,
  SpellSelectTargetWay_NearestHostile = 1,
  SpellSelectTargetWay_MinHpRateFriend = 2,
  SpellSelectTargetWay_MinHpRateHostile = 3,
  SpellSelectTargetWay_RandomDeadFriend = 4,
  SpellSelectTargetWay_RandomHostile = 5,
  SpellSelectTargetWay_FarthestHostile = 6,
  SpellSelectTargetWay_MinHpRateExceptOtherFriend = 7,  ///< Friends without the caster.
  SpellSelectTargetWay_PrioritySummonerHostile = 8,     ///< Summoned units first.
};

/// The answers to `CastSpell`. The simulator gives only the first two.
enum CastSpellResult : std::int32_t {
  CastSpellResult_OK = 0,
  CastSpellResult_Illegal = 1,
  CastSpellResult_CDing = 2,
  CastSpellResult_InvalidTarget = 3,
  CastSpellResult_TooFar = 4,
  CastSpellResult_HpNotEnough = 5,
  CastSpellResult_ManaNotEnough = 6,
  CastSpellResult_Casting = 7,
  CastSpellResult_Death = 8,
  CastSpellResult_TargetDead = 9,
  CastSpellResult_Forbid = 10,
  CastSpellResult_NoTarget = 11,
};

/// Column `effectType`: the area that a shot covers.
enum SpellEffectTargetType : std::int32_t {
  SpellEffectTargetType_None = 0,
  SpellEffectTargetType_Target = 1,
  SpellEffectTargetType_Caster = 2,
  SpellEffectTargetType_AOE_CasterPos = 3,
  SpellEffectTargetType_AOE_TargetPos = 4,
  SpellEffectTargetType_FLY_DISTANCE = 5,  ///< A missile that hits the units it passes.
  SpellEffectTargetType_AOE_Front = 6,     ///< On the target's side of the caster.
  SpellEffectTargetType_Aura = 7,          ///< Passive: a scene aura.
  SpellEffectTargetType_RepeatHit = 8,     ///< Each hit on a random unit near the last one.
  SpellEffectTargetType_Camp = 9,
  SpellEffectTargetType_AddOwnerProp = 10,  ///< Passive: counted into the hero before the fight.
  SpellEffectTargetType_Totem = 11,
  SpellEffectTargetType_JumpingChain = 12,  ///< Units that each stand near the one before.
  SpellEffectTargetType_Backstab = 13,      ///< The target, while the caster is untouchable.
  SpellEffectTargetType_PassiveBuff = 14,   ///< Passive: a buff on the owner.
};

/// Column `effectTarget`: the camp that an area reaches.
enum SpellTargetType : std::int32_t {
  SpellTargetType_All = 0,
  SpellTargetType_Hostile = 1,
  SpellTargetType_Friend = 2,
  SpellTargetType_Caster = 3,  ///< For auras and totems. An area takes it as `All`.
};

/// Column `damageWay`.
enum DamageWay : std::int32_t {
  DamageWay_Normal = 0,
  DamageWay_HpLowerDamageHigher = 1,
};

/// Columns `targetEffectId1`, `targetEffectId2` and `selfEffectId`, with their two arguments.
enum SpellEffectType : std::int32_t {
  SpellEffectType_AddBuff = 1,  ///< (buff)
  SpellEffectType_InterruptCast = 2,
  SpellEffectType_Knockback = 3,           ///< (distance)
  SpellEffectType_Charge = 4,              ///< (buff gained, or 0)
  SpellEffectType_Summon = 6,              ///< (summon set)
  SpellEffectType_SuckHpByDamageRate = 7,  ///< (rate)
  SpellEffectType_Resurrection = 8,        ///< (HP rate)
  SpellEffectType_Rebirth = 9,             ///< (HP rate), when the owner dies
  SpellEffectType_Suicide = 10,
  SpellEffectType_Teleport = 11,          ///< (distance from the caster, time until the return)
  SpellEffectType_HealHpByHealRate = 12,  ///< (rate, 1 if only healing others counts)
  SpellEffectType_Polymorph = 13,         ///< (HP rate, time), when the owner dies
  SpellEffectType_ModifyMp = 14,          ///< (amount)
};

/// Column `UseType`.
enum SpellUseType : std::int32_t {
  SpellUseType_Passive = 0,
  SpellUseType_Normal = 1,  ///< The normal attack.
  SpellUseType_Auto = 2,    ///< Cast by the AI when it is ready.
  SpellUseType_Use = 3,     ///< The ultimate, which needs full MP.
};

/// Column `selfEffectTriggerCond`.
enum EffectTriggerCond : std::int32_t {
  EffectTriggerCond_None = 0,
  EffectTriggerCond_KillHostile = 1,
};

}  // namespace pelor::SpellEnums
