#pragma once

#include <vector>

#include "engine/base/WireInt.h"
#include "engine/runtime/Timer.h"
#include "game/model/common/ModelManager.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "game/rpc/RpcCall.h"

namespace pelor {

class ActivityDungeon;

/// The activity groups, and the rewards that several windows share: the online reward, the gift for
/// the first recharge, the recharge offer and the cross-server ranking. The server sends progress;
/// what can be claimed is decided here.
///
/// Announces `UPDATA_WONDERFUL_ACTIVITY_DATA` (with the groups), `UPDATA_FIRSTRECHANGE`,
/// `Activity_OnlineRewardUpdated`, `Activity_OnlineRewardValid` and
/// `Activity_UpdatePushRechargeInfo`.
class ActivityManager : public ModelManager {
 public:
  // The values of `ActivityDB::State`.
  static constexpr int Unfinished = 0;
  static constexpr int Claimed = 1;
  static constexpr int Claimable = 2;
  /// The group of the VIPs' daily purse: its red dot shows for every VIP until the day's purse is
  /// taken, which its `iVal1` tells with `VipPurseTaken`.
  static constexpr int VipGroupId = 11;
  static constexpr int VipPurseTaken = 1;

  /// Binds the pushes. Call it once.
  void init();

  // Activity groups

  /// Sorted by id, apart from those that the server has added since. An activity may be absent.
  const RecordList<ActivityGroupDB>& wonderfulGroups() const { return groups_; }
  /// Marks what has become claimable, and announces the groups.
  void checkWonderfulActivity();
  const std::vector<WireInt>& activityExpireIdList() const { return expiredIds_; }
  const RecordList<ActivityExpireGroupDB>& activityExpireIdGroupList() const {
    return expiredGroups_;
  }
  /// Absent unless the group is listed and the sheet gives it a bonus.
  Ref<ActivityDungeon> getActivityDungeonByGroupId(int groupId) const;

  // Online reward

  /// The next reward; -1 until the server names one.
  int OnlineRewardId() const { return onlineRewardId_; }
  /// The Unix second from which it can be claimed.
  int OnlineRewardGetTimes() const { return onlineRewardTime_; }
  /// Claims it, and returns the request for the caller to wait on. Success shows the gain and
  /// closes the online-reward window if it is still shown.
  RpcCall<WireInt, WireInt, WireInt> getOnlineReward();

  // Recharging

  /// -1 once the gift is claimed, 0 before the first recharge, above 0 while it can be claimed.
  int firstRechargeNum() const;
  /// Claims the gift. Success shows the rewards and closes the gift's window if it is still shown.
  void getFirstRechargeInfo();
  /// All offers, as pushed. Absent until then.
  const Ref<PushRechargeDB>& pushRechargeInfo() const { return offers_; }
  /// The offer to show this player now, if any.
  Ref<PushRechargeInfoDB> pushRecharge() const;

  // Cross-server ranking

  /// The ranking's open type, or -1 while it is closed. It stays open for a day after its end.
  int isOpenSpanRank() const;
  int spanRankEndTime() const { return spanRank_.endTime; }
  /// The reward band of a player's rank (`type` 0) or a guild's (any other), if there is one.
  Ref<RankRewardDB> getSpanRankReward(int type, int rank) const;
  const RecordList<IntInt>& spanRankGetScore() const { return spanRank_.scores; }

  // Timed events

  /// `DataManager::activityList` in display order.
  std::vector<Ref<Object>> getWonderfulData() const;
  /// Whether the player has yet to see one of them.
  bool isWonderful() const;

 protected:
  void onDispose() override;

 private:
  struct SpanRank {
    int startTime = 0;
    int endTime = 0;
    RecordList<RankRewardDB> playerRewards;
    RecordList<RankRewardDB> guildRewards;
    int openType = 0;
    RecordList<IntInt> scores;
  };

  void setGroups(const RecordList<ActivityGroupDB>& groups);
  void addGroup(const Ref<ActivityGroupDB>& group);
  void removeGroup(int groupId);
  void setGroupValue(int groupId, int value);
  void setProgress(int activityId, int targetType, int progress);
  void resetActivity(int activityId);
  void setExpiredIds(const std::vector<WireInt>& ids);
  void addExpiredGroups(const RecordList<ActivityExpireGroupDB>& groups);
  Ref<ActivityGroupDB> findGroup(int groupId) const;
  RecordList<ActivityDB> findActivities(int activityId) const;

  void setOnlineReward(int id, int claimTime);
  void armOnlineRewardTimer();
  /// `claimed` is the step whose reward was asked for.
  void onOnlineRewardClaimed(int claimed, int result, int nextId, int nextClaimTime);
  void setFirstRecharge(int state);
  void onFirstRechargeClaimed(int result, const RecordList<ResourceDB>& rewards);
  void setOffers(const Ref<PushRechargeDB>& offers);
  void setSpanRank(int startTime, int endTime, const RecordList<RankRewardDB>& playerRewards,
                   const RecordList<RankRewardDB>& guildRewards, int openType,
                   const RecordList<IntInt>& scores);

  RecordList<ActivityGroupDB> groups_;
  std::vector<WireInt> expiredIds_;
  RecordList<ActivityExpireGroupDB> expiredGroups_;
  int onlineRewardId_ = -1;
  int onlineRewardTime_ = 0;
  Timer onlineRewardTimer_;
  Ref<PushRechargeDB> offers_;
  SpanRank spanRank_;
};

}  // namespace pelor
