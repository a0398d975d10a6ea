#pragma once

namespace pelor::sandbox {

/// A character's rewards for coming back day after day and for staying online.
struct TimedRewards {
  /// The seven-day login reward: when it ends, in seconds since 1970 (0 before the first entry),
  /// the days whose reward was taken before today, and whether today's has been.
  int loginEnd = 0;
  int loginDaysTaken = 0;
  bool loginTakenToday = false;
  /// The server's day that `loginTakenToday` speaks of.
  int loginDay = -1;
  /// The reward for time online: the step to be claimed next, or 0 once the day's are all claimed,
  /// and from when it may be, in seconds since 1970. The steps begin again each day.
  int onlineStep = 0;
  int onlineDue = 0;
  int onlineDay = -1;
};

/// A character's monthly and recharge sign-in.
struct SignIns {
  /// The monthly sign-in: the server's day of the last claim, and the month (year × 12 + month
  /// from 0) that the player's `SignInTimes` counts the claims of.
  int signInDay = -1;
  int signInMonth = -1;
  /// The recharge sign-in: its period in seconds since 1970 (0 while it has never run), the days
  /// with a recharge and the rewards taken during it, and the server's days of the last recharge
  /// and of the last claim.
  int rechargeStart = 0;
  int rechargeEnd = 0;
  int rechargeDays = 0;
  int rechargeSignIns = 0;
  int rechargeDay = -1;
  int rechargeSignInDay = -1;
  /// The hero that the monthly sign-in features, or 0, from its start to its end inclusive, in
  /// seconds since 1970: he takes the place of the hero and the soul stones of its days. A test
  /// sets him; the world file does not keep him.
  int featuredHero = 0;
  int featuredStart = 0;
  int featuredEnd = 0;
};

}  // namespace pelor::sandbox
