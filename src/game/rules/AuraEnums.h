#pragma once

#include <cstdint>

/// The codes of the buff sheet. The server shares them, so no value may change.
namespace pelor::AuraEnums {

enum AuraType : std::int32_t {
  AuraType_All = 0,
  AuraType_Buff = 1,
  AuraType_Debuff = 2,
};

/// Column `overlayType`: what adding a buff a second time does.
enum AuraOverlayType : std::int32_t {
  AuraOverlayType_Refresh = 0,
  AuraOverlayType_Add = 1,
};

/// Column `triggerWay`.
enum AuraTriggerWay : std::int32_t {
  AuraTriggerWay_None = 0,
  AuraTriggerWay_CastSpellCompleted = 1,
};

/// Column `triggerType`.
enum AuraTriggerType : std::int32_t {
  AuraTriggerType_Undefine = 0,
  AuraTriggerType_RemoveAura = 1,
  AuraTriggerType_RemoveAuraTimes = 2,  ///< Takes one stack, and the buff with the last.
};

/// The harm that a lifesteal effect feeds on.
enum SuckBloodType : std::int32_t {
  SuckBloodType_All = 0,
  SuckBloodType_Magic = 1,
  SuckBloodType_Physical = 2,
  SuckBloodType_NormalSpell = 3,
};

/// Columns `effectId1` and `effectId2`, with their arguments. Rates are in 1/10000.
enum AuraEffectType : std::int32_t {
  AuraEffectType_None = 0,
  AuraEffectType_Prop = 1,          ///< (property, value for each stack)
  AuraEffectType_ModifyHp = 2,      ///< (total over all ticks)
  AuraEffectType_AbsorbDamage = 3,  ///< (amount, damage type)
  AuraEffectType_ForbidAction = 4,
  AuraEffectType_ForbidCastSpell = 5,
  AuraEffectType_ForbidMove = 6,
  AuraEffectType_DamageImmune = 7,  ///< (damage type)
  AuraEffectType_BeDamageRate = 8,  ///< (rate)
  AuraEffectType_BeHealRate = 9,    ///< (rate)
  AuraEffectType_DamageRate = 10,   ///< (rate for each stack)
  AuraEffectType_HealRate = 11,     ///< (rate)
  AuraEffectType_SuckBlood = 12,    ///< (`SuckBloodType`, rate)
  AuraEffectType_ControlsMind = 13,
  AuraEffectType_ModifyMaxHpAndHp = 14,  ///< (amount)
  AuraEffectType_ModifySpellCD = 16,     ///< (rate)
  AuraEffectType_DamageSpellMustCirt = 17,
  AuraEffectType_AddBuffTimes = 18,           ///< More stacks at each tick.
  AuraEffectType_CritDamageRate = 19,         ///< (rate)
  AuraEffectType_ChangeSpell = 20,            ///< (old spell, new spell)
  AuraEffectType_BounceDamage = 21,           ///< (rate, total)
  AuraEffectType_AreaDamage = 22,             ///< (amount for each tick, reach, `SpellTargetType`)
  AuraEffectType_ModifyMp = 23,               ///< (total over all ticks)
  AuraEffectType_IceDragon_HpLess = 24,       ///< (HP rate, the buff that then replaces all others)
  AuraEffectType_IceDragon_Icebound = 25,     ///< No action and no harm; a hit takes one stack.
  AuraEffectType_IceDragon_AuraRemoved = 26,  ///< Ends in full HP with stacks left, else in death.
};

}  // namespace pelor::AuraEnums
