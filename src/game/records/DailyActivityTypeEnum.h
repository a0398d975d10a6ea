#pragma once

/// The daily challenges: `Type` of a `DailyActCombatData`, and the ids of their sheet.
namespace pelor::DailyActivityTypeEnum {

inline constexpr int Exp = 1;
inline constexpr int Money = 2;
inline constexpr int MagicImmune = 3;
inline constexpr int PhysicImmune = 4;
inline constexpr int Alliance = 5;
inline constexpr int Horde = 6;
inline constexpr int BurningExpedition = 7;
inline constexpr int WorldBoss = 8;
inline constexpr int DeathLord = 9;
inline constexpr int AbyssalBeasts = 10;
inline constexpr int IceDragon = 11;

}  // namespace pelor::DailyActivityTypeEnum
