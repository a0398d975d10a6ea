/*
 * Keeps the activity groups in step with the server's pushes and works out from their progress
 * which rewards can be claimed. `init` binds each push to a private method; those that touch
 * `groups_` change it first and then run `checkWonderfulActivity`, which marks the states, sets
 * each group's `canGetReward` and announces the groups. The expired ids and groups are only
 * stored. The timed-event queries at the end keep nothing: they read the list of `DataManager` on
 * every call and leave its rules to `TimedEvents`.
 */
#include "game/model/activities/ActivityManager.h"

#include <algorithm>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetActivityDungeonLevelData.h"
#include "game/data/sheets/SheetActivityTargetData.h"
#include "game/data/sheets/SheetActivitysData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityDungeon.h"
#include "game/model/activities/TimedEvents.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Shell.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ActivityTargetDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

/// The groups may arrive before the player does.
bool isVip() {
  const auto data = Global::dataMgr();
  return data->player() && data->playerVipLevel() > 0;
}

// A target without a sheet row for its activity and type keeps the activity unreached. With a goal
// of 10, progress 9 fails and 10 passes. An activity without targets counts as reached.
bool isReached(const ActivityDB& activity) {
  return std::ranges::all_of(withoutAbsent(activity.Targets), [&](const auto& target) {
    const auto goal = SheetActivityTargetData::findByID_TargetType(activity.Id, target->Type);
    return goal && target->Num >= goal->TargetNum;
  });
}

/// Whether there was anything to mark.
bool markClaimable(const ActivityGroupDB& group) {
  bool any = false;
  for (const auto& activity : withoutAbsent(group.Acitivitys)) {
    // A claimed activity is passed over until `resetActivity` reopens it. One that is claimable
    // already is marked again and still counts, so the group's flag stays set while a reward
    // waits.
    if (activity->State == ActivityManager::Claimed || !isReached(*activity)) continue;
    activity->State = ActivityManager::Claimable;
    // There is no early return, because the activities after this one must be marked as well.
    any = true;
  }
  return any;
}

}  // namespace

// Reads `Global::rpc` and `Global::dataMgr`, so `createManagers` must have run before.
void ActivityManager::init() {
  const auto rpc = Global::rpc();
  rpc->handle_UpdateOnlineReward(this, &ActivityManager::setOnlineReward);
  rpc->handle_UpdateFirstRechargeInfo(this, &ActivityManager::setFirstRecharge);
  rpc->handle_InitActivitys(this, &ActivityManager::setGroups);
  rpc->handle_AddActivity(this, &ActivityManager::addGroup);
  rpc->handle_RemoveActivity(this, &ActivityManager::removeGroup);
  rpc->handle_UpdateActivityTargets(this, &ActivityManager::setProgress);
  rpc->handle_ResetActivityState(this, &ActivityManager::resetActivity);
  rpc->handle_UpdateActivityExpireIdList(this, &ActivityManager::setExpiredIds);
  rpc->handle_UpdateActivitGroupVals(this, &ActivityManager::setGroupValue);
  rpc->handle_AddActivityExpireGroupList(this, &ActivityManager::addExpiredGroups);
  rpc->handle_UpdatePushRechargeInfo(this, &ActivityManager::setOffers);
  rpc->handle_UpdateSpanRankInfo(this, &ActivityManager::setSpanRank);
  // The VIPs' purse is claimable for every VIP: a recharge that makes the player one lights it.
  Global::dataMgr()->on(GameEvent::DATA_VIP, this, &ActivityManager::checkWonderfulActivity);
}

void ActivityManager::onDispose() {
  // The timer's callback announces through this manager, so it is stopped before the base class
  // disposes the rest.
  onlineRewardTimer_.stop();
  ModelManager::onDispose();
}

void ActivityManager::checkWonderfulActivity() {
  for (const auto& group : groups_) {
    // The VIP group depends on the player and on `iVal1` alone; the states of its activities are
    // not touched.
    group->canGetReward = group->groupId == VipGroupId ? isVip() && group->iVal1 != VipPurseTaken
                                                       : markClaimable(*group);
  }
  announce(GameEvent::UPDATA_WONDERFUL_ACTIVITY_DATA, groups_);
}

void ActivityManager::setGroups(const RecordList<ActivityGroupDB>& groups) {
  // Absent groups are dropped here and in `addGroup`, so the loops over `groups_` can use each
  // entry without a test.
  groups_ = withoutAbsent(groups);
  std::ranges::stable_sort(groups_, {}, [](const auto& group) { return group->groupId; });
  checkWonderfulActivity();
}

void ActivityManager::addGroup(const Ref<ActivityGroupDB>& group) {
  if (group) groups_.push_back(group);
  checkWonderfulActivity();
}

void ActivityManager::removeGroup(int groupId) {
  // Going through `setGroups` sorts the whole list again, which also moves groups that `addGroup`
  // had appended into their place by id.
  setGroups(filterRecords(groups_, [&](const auto& group) { return group.groupId != groupId; }));
}

void ActivityManager::setGroupValue(int groupId, int value) {
  for (const auto& group : groups_) {
    if (group->groupId == groupId) group->iVal1 = value;
  }
  // A shown pane draws the new value at once: the gold recharged today follows a purchase.
  checkWonderfulActivity();
}

void ActivityManager::setProgress(int activityId, int targetType, int progress) {
  for (const auto& activity : findActivities(activityId)) {
    for (const auto& target : activity->Targets) {
      // Only the number is stored. The state follows from the check below, which compares it with
      // the sheet's goal.
      if (target && target->Type == targetType) target->Num = progress;
    }
  }
  checkWonderfulActivity();
}

void ActivityManager::resetActivity(int activityId) {
  // The progress is kept. If it still meets the goals, the check that follows makes the activity
  // claimable again at once.
  for (const auto& activity : findActivities(activityId)) activity->State = Unfinished;
  checkWonderfulActivity();
}

void ActivityManager::setExpiredIds(const std::vector<WireInt>& ids) {
  expiredIds_ = ids;
}

void ActivityManager::addExpiredGroups(const RecordList<ActivityExpireGroupDB>& groups) {
  // Adds to the groups received earlier, whereas `setExpiredIds` replaces its list.
  for (const auto& group : withoutAbsent(groups)) expiredGroups_.push_back(group);
}

Ref<ActivityGroupDB> ActivityManager::findGroup(int groupId) const {
  return findRecord(groups_, &ActivityGroupDB::groupId, groupId);
}

// The sheet tells which group the activity belongs to, so only that group is searched. The result
// is empty if the id has no row or its group is not listed. `setProgress` and `resetActivity`
// write through the records returned.
RecordList<ActivityDB> ActivityManager::findActivities(int activityId) const {
  const auto row = SheetActivitysData::findByPK(activityId);
  const auto group = row ? findGroup(row->GroupId) : nullptr;
  if (!group) return {};
  return filterRecords(group->Acitivitys,
                       [&](const auto& activity) { return activity.Id == activityId; });
}

Ref<ActivityDungeon> ActivityManager::getActivityDungeonByGroupId(int groupId) const {
  const auto group = findGroup(groupId);
  const auto row = SheetActivityDungeonLevelData::findByPK(groupId);
  if (!group || !row) return nullptr;
  const auto bonus = make<ActivityDungeon>();
  bonus->min = row->MinLevelId;
  // Keeps the range from being reversed: a row with 50 and 0 gives the single level 50.
  bonus->max = std::max(row->MinLevelId, row->MaxLevelId);
  bonus->groupId = groupId;
  bonus->groupdb = group;
  bonus->ExpMul = row->ExpMul;
  bonus->RewardId = row->RewardId;
  return bonus;
}

std::vector<Ref<Object>> ActivityManager::getWonderfulData() const {
  // Works on a copy, so leaving out entries here does not change the list of `DataManager`.
  auto entries = Global::dataMgr()->activityList();
  std::erase_if(entries, [](const auto& entry) { return !TimedEvents::isShown(entry); });
  return TimedEvents::inDisplayOrder(entries);
}

bool ActivityManager::isWonderful() const {
  // As the list's rows show it: a quest of a group's other counter type has no row to be seen on.
  const auto merged = getWonderfulData();
  const auto unseen = [](const auto& entry) {
    // A false answer means that the key has not been marked as seen on this device.
    return !Global::shell()->getActivityNew(TimedEvents::getNewkey(entry));
  };
  const double now = Common::nowSeconds();
  return std::ranges::any_of(TimedEvents::listedEntries(merged), [&](const auto& entry) {
    // An ended entry is skipped even if unseen. For a daily quest one unseen quest among those its
    // row stands for is enough.
    return !TimedEvents::hasEnded(entry, now) &&
           std::ranges::any_of(TimedEvents::seenWith(entry, merged), unseen);
  });
}

}  // namespace pelor
