#pragma once

#include <cstdint>
#include <functional>

#include "game/records/DailyActCombatData.h"
#include "game/records/EliteLevelDB.h"

namespace pelor::sandbox {

class Visit;
struct World;

/// The free silver summons of a day, as the gamble's card counts them ("Free today: 5/5").
inline constexpr int freeSilverSummonsPerDay = 5;

/// A character's counters of the day: the elite levels fought or reset, and the daily challenges
/// won, one for each, since the play day `day` began.
struct DayCounters {
  RecordList<EliteLevelDB> eliteLevels;
  RecordList<DailyActCombatData> challenges;
  /// A play day (`playDay`); none before the first entry.
  int day = -1;
};

/// A daily challenge: the fight that its activity type opens, and the item that pays for one
/// more once the day's tries are used up.
struct Challenge {
  int activityType;
  int sceneType;
  int configType;
  int ticket;
  /// One boss is open a day; the bosses take turns in the order of their rows.
  bool isBoss = false;
};

/// Null for a type, or a kind of scene, that no challenge has.
const Challenge* challengeOfType(int activityType);
const Challenge* challengeOfScene(int sceneType);

/// The server's day (UTC), counted from 1970.
int today(const World& world);

/// The day of the play modes' counters (the challenges, the elite levels, the canyon, the
/// expedition, the rift and the tower), counted from 1970: it turns at 04:00 in the server's
/// time zone, when the client's day turns.
int playDay(const World& world);
/// When the play day `daysAhead` days after the current one begins, in milliseconds since 1970:
/// its 04:00 in the server's time zone. The current one began at the last 04:00.
std::int64_t playDayStartMillis(const World& world, int daysAhead = 0);
/// When the next play day begins, in milliseconds since 1970: the next 04:00 of the server's time
/// zone.
std::int64_t nextPlayDayStartMillis(const World& world);
/// Calls `then` at each 04:00 of the server's time zone, and at once when its clock jumps past
/// one, until the visit ends.
void atPlayDayStarts(Visit& visit, std::function<void()> then);

/// The calendar day of the server's time zone, counted from 1970: it turns at midnight.
int calendarDay(const World& world);
/// When the calendar day `daysAhead` days after the current one begins, in milliseconds since
/// 1970: its 00:00 in the server's time zone.
std::int64_t calendarDayStartMillis(const World& world, int daysAhead = 0);
/// Calls `then` at each midnight of the server's time zone, and at once when its clock jumps past
/// one, until the visit ends.
void atMidnights(Visit& visit, std::function<void()> then);

/// Begins the day's counters of the elite levels, the daily challenges, the canyon and the
/// spell-point purchases again, at none used, and the free silver summons at five, when the play
/// day has changed since they began. True if it did.
bool startDay(Visit& visit);
/// `startDay` during a visit, which then tells the client that every counter begins again.
void followDay(Visit& visit);
/// As a real server does, begins the counters again at each start of a play day and tells the
/// client without being asked, until the visit ends.
void watchDay(Visit& visit);

// Today's counters. A request of a later day, such as after a jump of the clock, first begins them
// again and tells the client.

/// Null for a type that no challenge has, or that is closed today.
Ref<DailyActCombatData> challengeCounter(Visit& visit, int activityType);
/// The boss that the server opens on `day`.
int bossOfDay(int day);
/// Made at none used when the level has none yet.
Ref<EliteLevelDB> eliteRecord(Visit& visit, int levelId);

}  // namespace pelor::sandbox
