/*
 * Names the quest action numbers as plain `int` constants, which compare with other integers
 * without a cast. They run from 1 to 29 without a gap, and 0 names no action.
 */
#pragma once

/// The actions that a quest can count, as the quest sheets number them.
namespace pelor::TriggerEventEnum {

// Each value is written out, so moving or adding a line shifts no other. Changing a number would
// make quest rows that use it match a different action, and two equal numbers would still compile.
inline constexpr int EnterGame = 1;
inline constexpr int PassNormalLevel = 2;
inline constexpr int PassEliteLevel = 3;
inline constexpr int ArenaCombat = 4;
inline constexpr int BuyMoney = 5;
inline constexpr int ExpeditionCombat = 6;
inline constexpr int UpgradeSpell = 7;
inline constexpr int PassLevels = 8;
inline constexpr int GambleParnter = 9;
inline constexpr int DispatchGuildMercenary = 10;
inline constexpr int DailyPower = 11;
inline constexpr int DailyVipReward = 12;
inline constexpr int MonthCardReward = 13;
inline constexpr int Recharge = 14;
inline constexpr int CostGold = 15;
inline constexpr int LadderCombat = 16;
inline constexpr int TalentTrain = 17;
inline constexpr int MountLevel = 18;
inline constexpr int LoginDay = 19;
inline constexpr int MountLevelCount = 20;
inline constexpr int CostPower = 21;
inline constexpr int GoldGameble = 22;
inline constexpr int RechargeCount = 23;
inline constexpr int CostGoldSum = 24;
inline constexpr int OccupyMineral = 25;
inline constexpr int OccupyMineralCombat = 26;
inline constexpr int GuildSupply = 27;
inline constexpr int ShareGameInfo = 28;
inline constexpr int GuildRechargeCount = 29;

}  // namespace pelor::TriggerEventEnum
