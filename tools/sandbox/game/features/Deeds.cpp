/*
 * Keeps a character's counts of the day and tells the client as they move. Two records turn at
 * different hours: the deeds with the play day, the recharged gold at midnight. Each is brought up
 * to its day before anything is added to it, whether by a deed, an entry or a timer, and whichever
 * comes first does the turn.
 */
#include "tools/sandbox/game/features/Deeds.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/records/TriggerEventEnum.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {
namespace {

// What the activities' targets count; see sample/sheets/activity-groups.sheet.
constexpr int fightsTarget = 1;
constexpr int spendingTarget = 2;

// Adds in 64 bits and stops at the largest int: 2147483600 plus 100 gives 2147483647 instead of
// overflowing.
int raised(int count, int amount) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + amount, INT32_MAX));
}

}  // namespace

bool followDeedsDay(Visit& visit) {
  DailyDeeds& deeds = visit.character->deeds;
  const int day = playDay(visit.world);
  if (deeds.day == day) return false;
  deeds = DailyDeeds{.day = day};
  return true;
}

bool followRechargeDay(Visit& visit) {
  RechargeDay& recharged = visit.character->rechargeDay;
  const int day = calendarDay(visit.world);
  if (recharged.day == day) return false;
  // The new day is in place before the old gold is handed on, so a second call on the same day
  // returns nothing again.
  const RechargeDay past = std::exchange(recharged, RechargeDay{.day = day});
  returnRecharge(visit, past);
  return true;
}

void countDeed(Visit& visit, Deed deed, int amount) {
  if (!visit.character || amount <= 0) return;
  if (followDeedsDay(visit)) {
    tellDailyQuests(visit);
    tellActivities(visit);
  }
  DailyDeeds& deeds = visit.character->deeds;
  switch (deed) {
    case Deed::FightWon:
      deeds.fightsWon = raised(deeds.fightsWon, amount);
      tellDailyQuestsOf(visit, TriggerEventEnum::PassNormalLevel);
      return tellActivityTargets(visit, fightsTarget);
    case Deed::GoldSpent:
      deeds.goldSpent = raised(deeds.goldSpent, amount);
      tellDailyQuestsOf(visit, TriggerEventEnum::CostGold);
      return tellActivityTargets(visit, spendingTarget);
    case Deed::GoldRecharged:
      deeds.goldRecharged = raised(deeds.goldRecharged, amount);
      // Turned first, or the amount would join the previous day's gold. At 02:00 a recharge counts
      // for the new calendar day but still for the old play day.
      followRechargeDay(visit);
      visit.character->rechargeDay.gold = raised(visit.character->rechargeDay.gold, amount);
      tellDailyQuestsOf(visit, TriggerEventEnum::Recharge);
      return tellRechargeReturn(visit);
  }
}

void enterDeeds(Visit& visit) {
  followDeedsDay(visit);
  followRechargeDay(visit);
  tellDailyQuests(visit);
  tellActivities(visit);
  atPlayDayStarts(visit, [&visit] {
    // False when a deed has already turned the day, and countDeed has then told the client.
    if (!followDeedsDay(visit)) return;
    tellDailyQuests(visit);
    tellActivities(visit);
  });
  atMidnights(visit, [&visit] {
    if (followRechargeDay(visit)) tellRechargeReturn(visit);
  });
  watchMeals(visit);
}

}  // namespace pelor::sandbox
