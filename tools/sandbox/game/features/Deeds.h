#pragma once

#include <map>

namespace pelor::sandbox {

class Visit;

/// What a character has done today that the daily quests and the activity groups count, and what
/// it has claimed of them. All of it begins again when the play day turns.
struct DailyDeeds {
  /// The play day that the counts speak of; none before the first entry.
  int day = -1;
  int fightsWon = 0;
  int goldSpent = 0;
  int goldRecharged = 0;
  /// The daily quests whose reward was taken, by id (the value is always 1).
  std::map<int, int> questsTaken;
  int liveness = 0;
  /// The id of the last liveness chest opened, 0 for none.
  int chestsTaken = 0;
  /// The activities whose reward was taken, by id (the value is always 1).
  std::map<int, int> activitiesTaken;
  /// The activity groups that have been taken away for the day, by id (the value is always 1).
  std::map<int, int> groupsRemoved;
  /// The groups whose purse of the day, by the VIP level, was taken, by id (the value is always
  /// 1).
  std::map<int, int> pursesTaken;
};

/// The gold that a character recharged on one calendar day, half of which the gold back group
/// returns as the next day begins at midnight.
struct RechargeDay {
  /// The calendar day (`calendarDay`) that the gold was recharged on; none before the first entry.
  int day = -1;
  int gold = 0;
};

/// The kinds of deed that the client sees counted.
enum class Deed { FightWon, GoldSpent, GoldRecharged };

/// Begins the day's counts again when the play day has changed since they began. True if it
/// did.
bool followDeedsDay(Visit& visit);
/// Begins the day's recharged gold again at none when the calendar day has changed since it began,
/// and gives back half of what the day before held. True if it did.
bool followRechargeDay(Visit& visit);
/// Counts a deed, and tells the client of the daily quests and activities that it moves on.
void countDeed(Visit& visit, Deed deed, int amount);

/// Tells the daily quests' counts, the liveness and the chests taken.
void tellDailyQuests(Visit& visit);
/// Tells the quests of the counter type; all of them for -1.
void tellDailyQuestsOf(Visit& visit, int counterType);
/// Tells the activity groups with their progress.
void tellActivities(Visit& visit);
/// Tells the gold recharged today to the groups that return part of it.
void tellRechargeReturn(Visit& visit);
/// Gives back half of the gold recharged on a calendar day that has ended, as the group that
/// returns part of it promises: a gift pack that the mail brings, which keeps it for a player who
/// is away at midnight until they take it.
void returnRecharge(Visit& visit, const RechargeDay& past);
/// Tells the progress of the activities whose targets are of the type.
void tellActivityTargets(Visit& visit, int targetType);

/// Tells both at each entry, and again at each start of a play day; gives back the recharged gold
/// at each midnight.
void enterDeeds(Visit& visit);
/// As a real server does, tells the meals' counts without being asked as their hours begin and
/// end, until the visit ends.
void watchMeals(Visit& visit);

}  // namespace pelor::sandbox
