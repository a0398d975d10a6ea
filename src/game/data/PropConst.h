#pragma once

/// The slots of a unit's property vector. Slot 0 is unused.
namespace pelor::PropConst {

inline constexpr int UNIT_PROP_Strength = 1;
inline constexpr int UNIT_PROP_Intelligence = 2;
inline constexpr int UNIT_PROP_Agility = 3;
inline constexpr int UNIT_PROP_Stamina = 4;
inline constexpr int UNIT_PROP_MaxHp = 5;
inline constexpr int UNIT_PROP_PhysicalAttack = 6;
inline constexpr int UNIT_PROP_PhysicalDefense = 7;
inline constexpr int UNIT_PROP_MagicAttack = 8;
inline constexpr int UNIT_PROP_MagicDefense = 9;
inline constexpr int UNIT_PROP_CritRating = 10;
inline constexpr int UNIT_PROP_ResistRating = 11;
inline constexpr int UNIT_PROP_HitRating = 12;
inline constexpr int UNIT_PROP_MissRating = 13;
inline constexpr int UNIT_PROP_HpRegen = 14;
inline constexpr int UNIT_PROP_MpRegen = 15;
inline constexpr int UNIT_PROP_StrengthRate = 16;      ///< per 10000
inline constexpr int UNIT_PROP_IntelligenceRate = 17;  ///< per 10000
inline constexpr int UNIT_PROP_AgilityRate = 18;       ///< per 10000
inline constexpr int UNIT_PROP_StaminaRate = 19;       ///< per 10000
inline constexpr int UNIT_PROP_MoveSpeed = 20;
inline constexpr int UNIT_PROP_MaxMp = 21;

inline constexpr int UNIT_PROP_SIZE = 22;
/// The slots below this one are the basic properties.
inline constexpr int UNIT_PROP_BasicSize = UNIT_PROP_StrengthRate;

/// The move speed that every unit starts with.
inline constexpr int gCombat_Basic_MoveSpeed = 1800;

}  // namespace pelor::PropConst
