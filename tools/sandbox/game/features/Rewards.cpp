/*
 * Keeps two rewards in the character's TimedRewards: a login reward for each of seven days and a
 * ladder of online steps that starts again daily. Entry sets the state up and pushes it to the
 * client. Entry, midnight and each claim first bring the stored day up to the current one. Outside
 * entry, state is pushed for a new day only when that call found the day changed.
 */
#include "tools/sandbox/game/features/Rewards.h"

#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {
namespace {

// The refusals of both claims; the client shows none of them.
constexpr int eventOver = -1;
constexpr int takenToday = -2;
constexpr int allTaken = -3;
constexpr int notYetDue = -4;

constexpr int loginDays = 7;
constexpr int secondsPerDay = 24 * 60 * 60;
/// The veteran is in the middle of the seven days.
constexpr int veteranDaysTaken = 3;

int startOfToday(const Visit& visit) {
  return today(visit.world) * secondsPerDay;
}

/// A new day takes the reward taken yesterday into the count, and offers the next.
bool followLoginDay(Visit& visit) {
  TimedRewards& rewards = visit.character->rewards;
  const int day = today(visit.world);
  if (rewards.loginDay == day) return false;
  // The count rises only for a day whose reward was taken, so a missed day skips no reward but
  // still uses up time before loginEnd.
  if (rewards.loginTakenToday) ++rewards.loginDaysTaken;
  rewards.loginTakenToday = false;
  rewards.loginDay = day;
  return true;
}

void tellLogin(Visit& visit) {
  const TimedRewards& rewards = visit.character->rewards;
  visit.push().UpdateLoginRewardInfo(rewards.loginEnd, rewards.loginDaysTaken,
                                     rewards.loginTakenToday ? 1 : 0);
}

/// The first step of the day is due after its time online, from the day's start or the entry.
bool followOnlineDay(Visit& visit) {
  TimedRewards& rewards = visit.character->rewards;
  const int day = today(visit.world);
  if (rewards.onlineDay == day) return false;
  rewards.onlineDay = day;
  const auto steps = SheetOnlineRewardData::getDatas();
  // Step 0 means nothing is left today; claimOnline relies on the sheet having no row of that ID.
  rewards.onlineStep = steps.empty() ? 0 : steps[0]->ID;
  rewards.onlineDue = steps.empty() ? 0 : visit.world.now() + steps[0]->Interval;
  return true;
}

void tellOnline(Visit& visit) {
  const TimedRewards& rewards = visit.character->rewards;
  visit.push().UpdateOnlineReward(rewards.onlineStep, rewards.onlineDue);
}

void claimLogin(Visit& visit, const request::GetLoginReward& claim) {
  if (followLoginDay(visit)) tellLogin(visit);
  TimedRewards& rewards = visit.character->rewards;
  if (visit.world.now() >= rewards.loginEnd) return claim.reply(eventOver);
  if (rewards.loginTakenToday) return claim.reply(takenToday);
  // The count leaves out today's reward until the day changes, so the takenToday check must come
  // first, or this same row would be paid again.
  const auto day = SheetLoginRewardData::findByPK(rewards.loginDaysTaken + 1);
  if (rewards.loginDaysTaken >= loginDays || !day) return claim.reply(allTaken);
  visit.give(*ResourceDB::create(day->ResType, day->ResNum, day->ResId));
  rewards.loginTakenToday = true;
  tellLogin(visit);
  claim.reply(0);
}

void claimOnline(Visit& visit, const request::GetOnlineReward& claim) {
  if (followOnlineDay(visit)) tellOnline(visit);
  TimedRewards& rewards = visit.character->rewards;
  const auto step = SheetOnlineRewardData::findByPK(rewards.onlineStep);
  if (!step) return claim.reply(allTaken, rewards.onlineStep, rewards.onlineDue);
  if (visit.world.now() < rewards.onlineDue)
    return claim.reply(notYetDue, rewards.onlineStep, rewards.onlineDue);
  visit.give(*ResourceDB::create(step->ResType, step->ResNum, step->ResId));
  const auto next = SheetOnlineRewardData::findByPK(step->ID + 1);
  rewards.onlineStep = next ? next->ID : 0;
  // The wait runs from the claim, not from the earlier due time: a step due at 1000 and claimed at
  // 1300, with a next interval of 600, makes the next due at 1900.
  rewards.onlineDue = next ? visit.world.now() + next->Interval : 0;
  claim.reply(0, rewards.onlineStep, rewards.onlineDue);
}

}  // namespace

void enterRewards(Visit& visit) {
  TimedRewards& rewards = visit.character->rewards;
  if (rewards.loginEnd == 0) {
    const bool veteran = visit.serverId == World::veteranServer;
    rewards.loginDaysTaken = veteran ? veteranDaysTaken : 0;
    // Set once, while loginEnd is still 0. With 3 days taken the end lies 4 days after today's
    // start, so today and the three days after it can pay rows 4 to 7.
    rewards.loginEnd = startOfToday(visit) + (loginDays - rewards.loginDaysTaken) * secondsPerDay;
  }
  followLoginDay(visit);
  followOnlineDay(visit);
  tellLogin(visit);
  tellOnline(visit);
  atMidnights(visit, [&visit] {
    if (followLoginDay(visit)) tellLogin(visit);
    if (followOnlineDay(visit)) tellOnline(visit);
  });
}

void serveRewards(Visit& visit) {
  visit.on<request::GetLoginReward>(claimLogin);
  visit.on<request::GetOnlineReward>(claimOnline);
}

}  // namespace pelor::sandbox
