/*
 * Fixes the numbers by which timed events are keyed in their sheet, and the regeneration intervals
 * in seconds.
 */
#pragma once

namespace pelor::Config {

// Kinds of entry in the list of timed events: the keys of `SheetActivityConfigData`.
inline constexpr int ActvityDiscount_BuyPower = 1;
inline constexpr int ActvityDiscount_ResetEliteLevel = 2;
inline constexpr int ActvityDiscount_GoldRefreshGoods = 3;
inline constexpr int ActvityDiscount_ArenaRefreshGoods = 4;
// Up to 4 these numbers agree with the `DiscountAction_` codes of Enums.h; from 5 on they part, as
// 5 there is `DiscountAction_Money`, so the two sets cannot stand in for each other.
inline constexpr int ActvityDiscount_Shop = 5;
inline constexpr int ActvityGameble = 6;
inline constexpr int ActvityArenaRank = 7;
inline constexpr int GetDoublePower = 8;
inline constexpr int ChallengeDropMore = 9;
inline constexpr int LimitTimeActivity = 10;
inline constexpr int DiscountShop = 11;
inline constexpr int TurntableActivity = 12;
inline constexpr int WeekGiftsActivity = 13;
inline constexpr int MonthGiftsActivity = 14;
inline constexpr int RiskCapitalActivity = 15;
inline constexpr int BannerActivity = 16;
inline constexpr int BoxGachaActivity = 17;
inline constexpr int MultipleVipExpActivity = 18;
inline constexpr int TradingGachaActivity = 19;
inline constexpr int GambleProActivity = 20;
inline constexpr int UrlActivity = 21;
inline constexpr int RechargeGetRewardActivity = 22;
inline constexpr int PlayerReturnActivity = 23;

// The time in which one point comes back.
inline constexpr int gPowerRegenIntervalSec = 360;
// Twelve points an hour, against ten at the 360 seconds above.
inline constexpr int gSpellPointRegenIntervalSec = 300;

}  // namespace pelor::Config
