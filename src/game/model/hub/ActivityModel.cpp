#include "game/model/hub/ActivityModel.h"

#include "engine/base/Numbers.h"
#include "game/data/Config.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/host/Notices.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

void ActivityModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_UpdateActivityBackInfo(&hub_, &ActivityModel::onReturnActivity);
  rpc.handle_UpdateActivityState(&hub_, [this](int isDue) { playerReturnState = isDue == 1; });
  rpc.handle_CleanActivityBackInfo(&hub_, &ActivityModel::onReturnRewardsCleared);
  rpc.handle_UpdateSignInRoleId(&hub_, &ActivityModel::onSignInRole);
  rpc.handle_UpdateLinkUrlInfo(&hub_, &ActivityModel::onLink);
  rpc.handle_UpdateBannerActivitysInfo(&hub_, &ActivityModel::onBanner);
  rpc.handle_UpdateArenaActivity(&hub_, &ActivityModel::onArenaActivity);
  rpc.handle_ClearActivityInfo(&hub_, &ActivityModel::onDailyCountersCleared);
  rpc.handle_UpdateLoginRewardInfo(&hub_, &ActivityModel::onLoginRewardInfo);
}

int ActivityModel::sevenLoginGetDay() const {
  return wrappingAdd(sevenLoginRewardsTaken_, 1);
}

void ActivityModel::getLoginReward() {
  if (sevenLoginGetState_ == 1 || isClaimingLoginReward()) return;
  // However the claim ends, a reply or none, a screen that waits for it draws the state again.
  const Weak<DataManager> hub{&hub_};
  const std::shared_ptr<const void> claim(nullptr, [hub](const void*) {
    const auto alive = hub.lock();
    if (!alive || alive->isDisposed()) return;
    guarded("ending the login reward's claim",
            [&] { alive->announce(GameEvent::UPDATE_SENVENLOGINSTATE); });
  });
  loginClaim_ = claim;
  const int day = sevenLoginGetDay();
  // A hero already owned comes as its soul stones; the reply does not say so, and by the time it
  // arrives a new hero is owned too, so it is asked here, as the claim is sent.
  const auto row = SheetLoginRewardData::findByPK(day);
  const auto roles = Global::roleMgr();
  const bool owned = row && row->ResType == Enums::eResourceType_PARTNER && roles &&
                     roles->getRoleById(row->ResId);
  Global::rpc()
      ->GetLoginReward()
      .callback(&hub_, [this, day, owned](int result) { onLoginRewardClaimed(result, day, owned); })
      .holdUntilEnd(claim);
}

void ActivityModel::onReturnActivity(const Ref<ActivityBackDB>& activity, int isSatisfy,
                                     int isReward) {
  playerReturnInfo_ = required(activity);
  playerReturnisSatisfy_ = isSatisfy == 1;
  playerReturnState = isReward == 1;

  const double duration = static_cast<double>(activity->EndTime) - activity->StartTime;
  hub_.updateInWonderfulList(Config::PlayerReturnActivity, activity->EndTime, activity->StartTime,
                             duration, activity->Title, activity->Describe);
}

void ActivityModel::onReturnRewardsCleared() {
  hub_.player()->ActivityBackGetDayRewardDays = 0;
  hub_.player()->ActivityBackServerReward.clear();
}

void ActivityModel::onSignInRole(int startTime, int endTime, int roleId) {
  signInRoleId_startTime = startTime;
  signInRoleId_endTime = endTime;
  signInRoleId = roleId;
}

void ActivityModel::onLink(int startTime, int endTime, const std::string& address,
                           const std::string& title, const std::string& content) {
  hub_.updateInWonderfulList(Config::UrlActivity, endTime, startTime, 0, title, content, address);
}

void ActivityModel::onBanner(int startTime, int endTime, const std::string& title,
                             const std::string& content) {
  hub_.updateInWonderfulList(Config::BannerActivity, endTime, startTime, 0, title, content);
}

void ActivityModel::onArenaActivity(int rank, int startTime, int endTime,
                                    const RecordList<ResourceDB>& rewards) {
  const auto event = make<WonderfulDB>();
  event->type = Config::ActvityArenaRank;
  event->target = rank;
  event->startTime = startTime;
  event->endTime = endTime;
  event->arg = withoutAbsent(rewards);
  hub_.listCountingEvent(event);
}

void ActivityModel::onDailyCountersCleared() {
  const auto player = hub_.player();
  player->CanyonTimes = 0;
  player->CanyonPassLevel.clear();
  player->MineralBuyTimes = 0;
  player->MineralStealTimes = 0;
}

void ActivityModel::onLoginRewardInfo(int endTime, int rewardsTaken, int isTakenToday) {
  sevenLoginEndTime_ = endTime;
  sevenLoginRewardsTaken_ = rewardsTaken;
  sevenLoginGetState_ = isTakenToday;
  hub_.announce(GameEvent::UPDATE_SENVENLOGINSTATE);
}

void ActivityModel::onLoginRewardClaimed(int result, int day, bool heroOwned) {
  if (hub_.isDisposed()) return;
  if (result != 0) return hub_.announce(GameEvent::UPDATE_SENVENLOGINSTATE);

  // The reward is granted even if it cannot be shown.
  guarded("showing the login reward", [day, heroOwned] {
    const auto row = SheetLoginRewardData::findByPK(day);
    // A count below 0 shows a hero as the soul stones that it became.
    const auto reward = ResourceDB::create(row->ResType, heroOwned ? -1 : row->ResNum, row->ResId);
    Global::notices()->showRewards(Lang::SevenLoginMsg(), {reward});
    // A hero is revealed over the rewards, as the new one or as the soul stones he became.
    if (row->ResType == Enums::eResourceType_PARTNER) Global::notices()->showHeroGained(reward);
  });
  // A new day that began meanwhile is not the one claimed: it stays to be taken.
  const int taken = sevenLoginGetDay() == day ? 1 : sevenLoginGetState_;
  onLoginRewardInfo(sevenLoginEndTime_, sevenLoginRewardsTaken_, taken);
}

}  // namespace pelor
