#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "game/data/sheets/SheetActivityTargetData.h"
#include "game/data/sheets/SheetActivitysData.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ActivityTargetDB.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Mail.h"

namespace pelor::sandbox {
namespace {

// What the activities' targets count; see sample/sheets/activity-groups.sheet.
constexpr int fightsTarget = 1;
constexpr int spendingTarget = 2;
constexpr int rechargeReturnGroup = 7;
/// Groups of goals end with the play day, the harvest's bonus in the dungeons with the festival
/// that the timed-event list shows; the others run on.
constexpr int goalsGroup = 0;
constexpr int dungeonBonusGroup = 10;
/// A group of a purse a day for each VIP level: each of its activities is the purse of the level
/// that its target of this type names.
constexpr int vipPurseGroup = 8;
constexpr int vipLevelTarget = 3;
/// The group's value once the day's purse is taken.
constexpr int purseTaken = 1;

constexpr int refused = -1;
constexpr int takenToday = -2;

int progressOf(const Visit& visit, int targetType) {
  const DailyDeeds& deeds = visit.character->deeds;
  switch (targetType) {
    case fightsTarget:
      return deeds.fightsWon;
    case spendingTarget:
      return deeds.goldSpent;
    default:
      return 0;
  }
}

Ref<ActivityDB> activityOf(const Visit& visit, const SheetActivitysData& row) {
  const auto activity = make<ActivityDB>();
  activity->Id = row.ID;
  activity->State = visit.character->deeds.activitiesTaken.contains(row.ID) ? 1 : 0;
  for (const auto goal : SheetActivityTargetData::getDatas()) {
    if (goal->ID != row.ID) continue;
    const auto target = make<ActivityTargetDB>();
    target->Type = goal->TargetType;
    target->Num = progressOf(visit, goal->TargetType);
    activity->Targets.push_back(target);
  }
  return activity;
}

/// The activity that is the group's purse at the VIP level; none below level 1.
Row<SheetActivitysData> purseOf(int groupId, int level) {
  if (level < 1) return {};
  for (const auto goal : SheetActivityTargetData::getDatas()) {
    if (goal->TargetType != vipLevelTarget || goal->TargetNum != level) continue;
    const auto activity = SheetActivitysData::findByPK(goal->ID);
    if (activity && activity->GroupId == groupId) return activity;
  }
  return {};
}

int expiryOf(const Visit& visit, const SheetActivityGroupData& group) {
  switch (group.Type) {
    case goalsGroup:
      return static_cast<int>(nextPlayDayStartMillis(visit.world) / 1000);
    case dungeonBonusGroup:
      return harvestFestivalEnd(visit.world);
    default:
      return 0;
  }
}

/// The gold recharged on the calendar day that runs; none while the count is of a day before.
int rechargedToday(const Visit& visit) {
  const RechargeDay& recharged = visit.character->rechargeDay;
  return recharged.day == calendarDay(visit.world) ? recharged.gold : 0;
}

RecordList<ActivityGroupDB> groupsOf(const Visit& visit) {
  const DailyDeeds& deeds = visit.character->deeds;
  RecordList<ActivityGroupDB> groups;
  for (const auto row : SheetActivityGroupData::getDatas()) {
    if (deeds.groupsRemoved.contains(row->GroupId)) continue;
    const auto group = make<ActivityGroupDB>();
    group->groupId = row->GroupId;
    group->ExpireTime = expiryOf(visit, *row);
    if (row->Type == rechargeReturnGroup) group->iVal1 = rechargedToday(visit);
    if (row->Type == vipPurseGroup) {
      // Its purses are claimed by the group, not one by one.
      group->iVal1 = deeds.pursesTaken.contains(row->GroupId) ? purseTaken : 0;
      groups.push_back(group);
      continue;
    }
    for (const auto activity : SheetActivitysData::getDatas()) {
      if (activity->GroupId == row->GroupId)
        group->Acitivitys.push_back(activityOf(visit, *activity));
    }
    groups.push_back(group);
  }
  return groups;
}

/// An activity without goals is reached, as the client counts it.
bool isReached(const Visit& visit, int activityId) {
  for (const auto goal : SheetActivityTargetData::getDatas()) {
    if (goal->ID == activityId && progressOf(visit, goal->TargetType) < goal->TargetNum)
      return false;
  }
  return true;
}

void claimActivity(Visit& visit, const request::GetActivityReward& claim) {
  if (followDeedsDay(visit)) tellActivities(visit);
  DailyDeeds& deeds = visit.character->deeds;
  const auto row = SheetActivitysData::findByPK(claim.id);
  const auto group =
      row ? SheetActivityGroupData::findByPK(row->GroupId) : Row<SheetActivityGroupData>{};
  if (!row || !group || group->Type == vipPurseGroup ||
      deeds.groupsRemoved.contains(row->GroupId) || deeds.activitiesTaken.contains(row->ID) ||
      !isReached(visit, row->ID))
    return claim.reply(refused);
  deeds.activitiesTaken[row->ID] = 1;
  visit.giveReward(row->RewardId);
  claim.reply(0);
}

/// The purse of the player's VIP level, once a play day.
void claimPurse(Visit& visit, const request::GetActivityExpireGroupReward& claim) {
  if (followDeedsDay(visit)) tellActivities(visit);
  DailyDeeds& deeds = visit.character->deeds;
  const auto group = SheetActivityGroupData::findByPK(claim.groupId);
  if (!group || group->Type != vipPurseGroup || deeds.groupsRemoved.contains(group->GroupId))
    return claim.reply(refused);
  if (deeds.pursesTaken.contains(group->GroupId)) return claim.reply(takenToday);
  const auto purse = purseOf(group->GroupId, visit.vipLevel());
  if (!purse) return claim.reply(refused);
  deeds.pursesTaken[group->GroupId] = 1;
  visit.giveReward(purse->RewardId);
  claim.reply(0);
}

/// `activities.remove GROUP`: takes the group away from the player who entered last, for the day.
void removeGroup(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a group id");
  const int groupId = integerArgument(arguments, 0);
  if (!SheetActivityGroupData::findByPK(groupId)) throw Error("there is no group {}", groupId);
  Visit& visit = enteredLast(server);
  if (followDeedsDay(visit)) tellActivities(visit);
  visit.character->deeds.groupsRemoved[groupId] = 1;
  visit.push().RemoveActivity(groupId);
}

}  // namespace

void tellActivities(Visit& visit) {
  visit.push().InitActivitys(groupsOf(visit));
}

void tellRechargeReturn(Visit& visit) {
  for (const auto row : SheetActivityGroupData::getDatas()) {
    if (row->Type == rechargeReturnGroup &&
        !visit.character->deeds.groupsRemoved.contains(row->GroupId))
      visit.push().UpdateActivitGroupVals(row->GroupId, rechargedToday(visit));
  }
}

void returnRecharge(Visit& visit, const RechargeDay& past) {
  // Half, rounded down, as the group's pane counts what comes back.
  const int returned = past.gold / 2;
  if (returned <= 0) return;
  for (const auto row : SheetActivityGroupData::getDatas()) {
    if (row->Type != rechargeReturnGroup ||
        visit.character->deeds.groupsRemoved.contains(row->GroupId))
      continue;
    const auto mail = make<MailInfo>();
    mail->Subject = row->GroupName;
    mail->Body = fmt::format(
        "Your {} gift pack: you recharged {} gold in a day, and half of it, {} gold, comes back "
        "with this mail. Claim it below.",
        row->GroupName, past.gold, returned);
    mail->Resources = {ResourceDB::create(Enums::eResourceType_Gold, returned)};
    deliver(visit, mail);
    // It came at the midnight that ended its day, as the pane says, though the player may come in
    // only days later to find it.
    const std::int64_t due =
        calendarDayStartMillis(visit.world, past.day + 1 - calendarDay(visit.world));
    mail->ArriveTime = static_cast<int>(std::min(due, visit.world.nowMillis()) / 1000);
    return;
  }
}

void tellActivityTargets(Visit& visit, int targetType) {
  const DailyDeeds& deeds = visit.character->deeds;
  for (const auto goal : SheetActivityTargetData::getDatas()) {
    const auto row = SheetActivitysData::findByPK(goal->ID);
    if (goal->TargetType != targetType || !row || deeds.groupsRemoved.contains(row->GroupId))
      continue;
    visit.push().UpdateActivityTargets(goal->ID, targetType, progressOf(visit, targetType));
  }
}

void serveActivities(Visit& visit) {
  visit.on<request::GetActivityReward>(claimActivity);
  visit.on<request::GetActivityExpireGroupReward>(claimPurse);
}

void controlActivities(GameServer& server) {
  server.controls.add("activities.remove", "GROUP", "takes the activity group away for the day",
                      [&server](const Controls::Arguments& a) { removeGroup(server, a); });
}

}  // namespace pelor::sandbox
