#pragma once

#include <memory>

#include "game/model/hub/Topic.h"

namespace pelor {

/// The small timed events: returning players, the sign-in hero, the 7-day login, banners and
/// links. A topic of `DataManager`.
class ActivityModel {
 public:
  Ref<ActivityBackDB> playerReturnInfo() const { return playerReturnInfo_; }
  /// Whether the player counts as a returning one.
  bool playerReturnisSatisfy() const { return playerReturnisSatisfy_; }
  /// Whether today's reward for returning can be taken.
  bool playerReturnState = false;

  /// The hero that signing in offers during the period, or 0.
  int signInRoleId = 0;
  int signInRoleId_startTime = 0;
  int signInRoleId_endTime = 0;

  /// The end time of the 7-day login event.
  int sevenLoginOpenState() const { return sevenLoginEndTime_; }
  /// The day whose reward is due, from 1.
  int sevenLoginGetDay() const;
  /// 1 once today's reward is taken.
  int sevenLoginGetState() const { return sevenLoginGetState_; }
  /// Claims and shows today's reward, unless it is taken or a claim is under way. The end of the
  /// claim, whichever way, announces the state, so that a screen that waited draws it again.
  void getLoginReward();
  /// From the claim's send until it ends, whichever way.
  bool isClaimingLoginReward() const { return !loginClaim_.expired(); }

 protected:
  explicit ActivityModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  void onReturnActivity(const Ref<ActivityBackDB>& activity, int isSatisfy, int isReward);
  void onReturnRewardsCleared();
  void onSignInRole(int startTime, int endTime, int roleId);
  void onLink(int startTime, int endTime, const std::string& address, const std::string& title,
              const std::string& content);
  void onBanner(int startTime, int endTime, const std::string& title, const std::string& content);
  void onArenaActivity(int rank, int startTime, int endTime, const RecordList<ResourceDB>& rewards);
  void onDailyCountersCleared();
  void onLoginRewardInfo(int endTime, int rewardsTaken, int isTakenToday);
  /// `day` is the one due when the claim was sent.
  void onLoginRewardClaimed(int result, int day, bool heroOwned);

  DataManager& hub_;
  Ref<ActivityBackDB> playerReturnInfo_;
  bool playerReturnisSatisfy_ = false;
  int sevenLoginEndTime_ = 0;
  int sevenLoginRewardsTaken_ = 0;
  int sevenLoginGetState_ = 0;
  std::weak_ptr<const void> loginClaim_;
};

}  // namespace pelor
