/*
 * Keeps the player's progress in the expedition, the time rift and the climb, along with the list
 * of hired mercenaries. Requests go to the server, and a successful reply is stored before the
 * caller's callback runs, so the callback can read the manager at once. Pushes registered by
 * bindModePushes change the expedition and time rift runs between requests. The guards for taken
 * boxes and used-up resets answer from the stored state, so they are as fresh as the last reply or
 * push.
 */
#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/MercenaryDB.h"
#include "game/records/Role.h"
#include "game/records/TimeRiftCombatConfigDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

using States = RecordList<RoleDyncDB>;
using Enemies = RecordList<ExpeditionMonsterDB>;

/// Handles the reply to opening a box of `run`.
auto boxReply(StageRun& run, NormalLevelManager::RewardCallback call) {
  // run is captured by reference and has to outlive the request; both callers pass a member of the
  // manager. A failed reply leaves the run as it was. On success the run moves on before call is
  // told, so with step 3 the callback already sees stage 4 as current.
  return [&run, call](int result, const RecordList<ResourceDB>& rewards, const Enemies& enemies) {
    if (result != 0) return call(false, {});
    run.boxTaken = true;
    run.enemies = withoutAbsent(enemies);
    call(true, withoutAbsent(rewards));
  };
}

}  // namespace

NormalLevelManager::Hire NormalLevelManager::Hire::fromReply(const Ref<GuildMercenaryDB>& mercenary,
                                                             const Ref<RoleDyncDB>& state) {
  // A reply can carry a mercenary record with an empty playerId, which counts as nobody hired. The
  // state is kept either way.
  const bool isHired = mercenary && !mercenary->playerId.isEmpty();
  return {isHired ? mercenary : nullptr, state};
}

void NormalLevelManager::bindModePushes() {
  const auto rpc = Global::rpc();
  // This push carries the mercenary's state but not the mercenary, so the hire itself stays as it
  // was. resetsUsed is not touched either.
  rpc->handle_UpdateExpeditionInfo(
      this, [this](int step, int box, const States& states, const Enemies& enemies,
                   const Ref<RoleDyncDB>& mercenaryState) {
        expedition_.update(step, box, states, enemies);
        expeditionHire_.state = mercenaryState;
      });
  rpc->handle_UpdateTimeRiftInfo(
      this, [this](int step, int box, const States& states, const Enemies& enemies) {
        timeRift_.update(step, box, states, enemies);
      });
  rpc->handle_ClearExpeditionResetTimes(this, [this] {
    expedition_.resetsUsed = 0;
    announce(GameEvent::EXPEDITION_RESET_TIME);
  });
  // The pushed list replaces the whole of mercenaryList_, including entries added by
  // insertMercenary.
  rpc->handle_InitMercenaryList(
      this, [this](const RecordList<MercenaryDB>& hired) { mercenaryList_ = hired; });
}

void NormalLevelManager::requestExpeditionInfo(StrongCallback<void()> call) {
  Global::rpc()->RequestExpeditionInfo().callback(
      this,
      [this, call](int step, int box, int resets, const States& states, const Enemies& enemies,
                   const Ref<GuildMercenaryDB>& mercenary, const Ref<RoleDyncDB>& mercenaryState) {
        expedition_.fetched = true;
        expedition_.resetsUsed = resets;
        expedition_.update(step, box, states, enemies);
        expeditionHire_ = Hire::fromReply(mercenary, mercenaryState);
        call();
      });
}

// Gives the number of resets the player's VIP level allows, not whether one is possible now. A
// level without a row allows none.
int NormalLevelManager::canResetExpeditionTime() const {
  const auto vip = SheetVipLevelData::findByPK(Global::dataMgr()->playerVipLevel());
  return vip ? vip->ResetTime : 0;
}

void NormalLevelManager::OpenExpeditionBox(RewardCallback call) {
  // boxTaken is also true at step 0 after an update or a restart, so no box is asked for before
  // the first win. The refusal runs call before this method returns.
  if (expedition_.boxTaken) return call(false, {});
  Global::rpc()->OpenExpeditionBox().callback(this, boxReply(expedition_, std::move(call)));
}

NormalLevelManager::ResetCall NormalLevelManager::ResetExpedition(StrongCallback<void(bool)> call) {
  // A reset is refused when the allowance is used up and the bag holds no ExpeditionRushId item.
  // With an allowance of 2 and 2 resets used, one such item still lets the request go out. A
  // refusal returns nullopt and does not run call.
  if (expedition_.resetsUsed >= canResetExpeditionTime() &&
      Global::bagMgr()->getItemCountById(Enums::ExpeditionRushId) <= 0) {
    Global::notices()->showMsg(Lang::TodayResetTimesOut());
    return std::nullopt;
  }
  return Global::rpc()->ResetExpedition().callback(
      this, [this, call](int result, int resets, const Enemies& enemies) {
        if (result != 0) return;
        expedition_.restart(resets, enemies);
        // The hire belongs to the run that ended, so it is dropped before call is told.
        expeditionHire_ = {};
        call(true);
      });
}

void NormalLevelManager::requestTimeRiftInfo(StrongCallback<void()> call) {
  Global::rpc()->RequestTimeRiftInfo().callback(
      this,
      [this, call](int step, int box, int resets, const RecordList<TimeRiftCombatConfigDB>& teams,
                   const States& states, const Enemies& enemies) {
        timeRift_.fetched = true;
        timeRift_.resetsUsed = resets;
        timeRift_.update(step, box, states, enemies);
        timeRiftTeam_ = withoutAbsent(teams);
        call();
      });
}

void NormalLevelManager::OpenTimeRiftBox(RewardCallback call) {
  if (timeRift_.boxTaken) return call(false, {});
  Global::rpc()->OpenTimeRiftBox().callback(this, boxReply(timeRift_, std::move(call)));
}

NormalLevelManager::ResetCall NormalLevelManager::ResetTimeRift(StrongCallback<void(bool)> call) {
  // The limit is a constant here, extended neither by the VIP level nor by an item. The saved
  // teams in timeRiftTeam_ stay through a reset.
  if (timeRift_.resetsUsed >= TimeRiftResetsPerDay) {
    Global::notices()->showMsg(Lang::TodayResetTimesOut());
    return std::nullopt;
  }
  return Global::rpc()->ResetTimeRift().callback(
      this, [this, call](int result, int resets, const Enemies& enemies) {
        if (result != 0) return;
        timeRift_.restart(resets, enemies);
        call(true);
      });
}

int NormalLevelManager::timeRiftCount() const {
  // Teams are read without a null check, which rests on withoutAbsent in requestTimeRiftInfo and
  // on the check in pushTimeFiteTeam.
  return static_cast<int>(std::ranges::count_if(timeRiftTeam_, [](const auto& team) {
    return std::ssize(team->EnabledRoles) == TimeRiftTeamSize;
  }));
}

Ref<TimeRiftCombatConfigDB> NormalLevelManager::getTimeFiteTeamByindex(int index) const {
  return findRecord(timeRiftTeam_, &TimeRiftCombatConfigDB::index, index);
}

// Saving a team replaces the one with the same index and puts it at the end, so the list has to be
// searched by index: saving team 1 into 1, 2, 3 leaves 2, 3, 1. A missing or short team changes
// nothing, and the earlier one stays.
void NormalLevelManager::pushTimeFiteTeam(Ref<TimeRiftCombatConfigDB> team) {
  if (!team || std::ssize(team->EnabledRoles) < TimeRiftTeamSize) return;
  std::erase_if(timeRiftTeam_, [&](const auto& saved) { return saved->index == team->index; });
  timeRiftTeam_.push_back(std::move(team));
}

// exceptids holds role ids, not team indexes. Passing the heroes of one team leaves those placed
// in the others.
std::vector<int> NormalLevelManager::getisInteamRoleByType(
    const std::vector<int>& exceptids) const {
  std::vector<int> ids;
  for (const auto& team : timeRiftTeam_) {
    for (const int id : team->EnabledRoles) {
      if (!containsId(exceptids, id)) ids.push_back(id);
    }
  }
  return ids;
}

// step alone is not enough, since it is still 0 after a first fight that was not won; a hurt hero
// shows that one took place.
bool NormalLevelManager::timelifeStartCombat() const {
  return timeRift_.step > 0 || timeRift_.heroes.isAnyHurt();
}

void NormalLevelManager::RequestClimbInfo(StrongCallback<void(int)> call) {
  Global::rpc()->RequestClimbInfo().callback(
      this, [this, call](int levelId, const States& states, const Ref<GuildMercenaryDB>& mercenary,
                         const Ref<RoleDyncDB>& mercenaryState) {
        // The reply lists every state of the climb, which may have started over on the server:
        // a hero that fell in the last climb stands again.
        climbRoledync_.replace(states);
        climbHire_ = Hire::fromReply(mercenary, mercenaryState);
        // The level is forced into 0 to ClimbLevelCount, and the callback gets the bounded value.
        climbLevelId_ = std::clamp(levelId, 0, ClimbLevelCount);
        call(climbLevelId_);
      });
}

// nullopt drops the waiting rewards, a filled list replaces them, and an empty list is ignored so
// that rewards still waiting are not lost.
void NormalLevelManager::setClimbGlobReward(std::optional<RecordList<ResourceDB>> reward) {
  if (!reward || !reward->empty()) climbReward_ = std::move(reward);
}

Ref<ResourceDB> NormalLevelManager::takeClimbGlobReward() {
  // An empty entry of the server's list stands for nothing: the next one is shown instead.
  while (climbReward_ && !climbReward_->empty()) {
    // The entry is copied out before erase destroys it. Each call hands out one reward: from an
    // absent entry, A and B, the first call returns A and leaves B.
    auto first = climbReward_->front();
    climbReward_->erase(climbReward_->begin());
    if (first) return first;
  }
  return nullptr;
}

bool NormalLevelManager::inquiryMercenary(EntityId player, int roleId) const {
  // The pushed list is stored unfiltered, so absent entries are skipped here.
  return std::ranges::any_of(mercenaryList_, [&](const auto& hired) {
    return hired && hired->playerId == player && hired->roleId == roleId;
  });
}

// Both guild and its role must be present, as neither is checked.
bool NormalLevelManager::inquiryMercenaryByGuild(const Ref<GuildMercenaryDB>& guild) const {
  return inquiryMercenary(guild->playerId, guild->role->RoleId);
}

// Changes the local list and sends nothing to the server. The check keeps a pair of player and
// role from being entered twice.
void NormalLevelManager::insertMercenary(EntityId player, int roleId) {
  if (inquiryMercenary(player, roleId)) return;
  const auto& hired = mercenaryList_.emplace_back(make<MercenaryDB>());
  hired->playerId = player;
  hired->roleId = roleId;
}

void NormalLevelManager::insertMercenaryByGuild(const Ref<GuildMercenaryDB>& guild) {
  insertMercenary(guild->playerId, guild->role->RoleId);
}

}  // namespace pelor
