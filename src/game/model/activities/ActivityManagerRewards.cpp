/*
 * Handles the rewards that several windows share: the online reward, the first-recharge gift, the
 * recharge offer and the cross-server ranking. Pushes overwrite the stored state, and all but the
 * ranking's announce it. A claim is a request whose reply comes back to an `on...Claimed` method;
 * that does nothing after a failure or once the manager is disposed, and otherwise shows the gain,
 * stores the new state, closes the window and announces. Whether an offer or the ranking is open
 * is worked out from the clock at each query, so no announcement marks the moment when it opens or
 * ends.
 */
#include <cmath>
#include <cstdint>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/model/host/Shell.h"
#include "game/records/Player.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/RankBrackets.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

constexpr int giftClaimed = -1;
constexpr int rankingClosed = -1;
constexpr std::int64_t secondsPerDay = 86400;

std::string describeGain(const SheetOnlineRewardData& reward) {
  const auto resource = ResourceDB::create(reward.ResType, reward.ResNum, reward.ResId);
  const std::string gain = Common::timesOf(resource->name(), reward.ResNum);
  const int quality = resource->quality();
  // The colour of the quality, in the toast's own size.
  return Lang::Gain2() + (quality > 1 ? Common::setColorToString(gain, Common::ItemColor(quality),
                                                                 Notices::textSize)
                                      : gain);
}

// A `MaxLevel` of 1 or less lifts the level limit, and a negative `MaxGold` lifts the recharge
// limit. Otherwise both ends belong to the range: levels 10 to 20 admit 10 and 20. A `MaxGold` of
// 0 is still a limit, and with a `MinGold` of 0 it admits only players who have recharged nothing.
bool isEligible(const PushRechargeInfoDB& offer, const Player& player) {
  const bool levelFits =
      offer.MaxLevel <= 1 || (offer.MinLevel <= player.Level && player.Level <= offer.MaxLevel);
  const bool rechargeFits = offer.MaxGold < 0 || (offer.MinGold <= player.TotalRecharge &&
                                                  player.TotalRecharge <= offer.MaxGold);
  return offer.LimitTimes > 0 && levelFits && rechargeFits;
}

void closeIfShown(int windowId) {
  const auto shell = Global::shell();
  // `closeWindow` is not told which window to close, so without this test it could close a
  // different one.
  if (shell->windowIsOpen(windowId)) shell->closeWindow();
}

}  // namespace

void ActivityManager::setOnlineReward(int id, int claimTime) {
  onlineRewardId_ = id;
  onlineRewardTime_ = claimTime;
  // The id and the time are stored before this, so listeners that read them get the new values.
  announce(GameEvent::Activity_OnlineRewardUpdated);
  armOnlineRewardTimer();
}

void ActivityManager::armOnlineRewardTimer() {
  // The claim time is in seconds and the clock in milliseconds. Multiplying by a double avoids the
  // overflow that an `int` product would have.
  const double wait = onlineRewardTime_ * 1000.0 - Common::now();
  // A reward that is due already starts no timer, and `Activity_OnlineRewardValid` is not
  // announced for it.
  if (wait <= 0) return;
  // Rounded up so that the timer does not run short of the claim time: a wait of 1499.5 becomes
  // 1500.
  onlineRewardTimer_.start(static_cast<std::int64_t>(std::ceil(wait)),
                           {this, [this] { announce(GameEvent::Activity_OnlineRewardValid); }});
}

RpcCall<WireInt, WireInt, WireInt> ActivityManager::getOnlineReward() {
  // Remembered at the time of the request, since a push may replace `onlineRewardId_` before the
  // reply comes, and the toast must name the reward asked for.
  const int claimed = onlineRewardId_;
  return Global::rpc()->GetOnlineReward().callback(
      this, [this, claimed](int result, int nextId, int nextClaimTime) {
        onOnlineRewardClaimed(claimed, result, nextId, nextClaimTime);
      });
}

void ActivityManager::onOnlineRewardClaimed(int claimed, int result, int nextId,
                                            int nextClaimTime) {
  if (isDisposed() || result != 0) return;
  // The reward is paid, so a missing row must not keep the next one from being stored.
  guarded("showing the online reward", [claimed] {
    const auto reward = SheetOnlineRewardData::findByPK(claimed);
    Global::notices()->showMsg(describeGain(*reward), Notices::green);
  });
  onlineRewardId_ = nextId;
  onlineRewardTime_ = nextClaimTime;
  // With a next id of 0 or less there is nothing to wait for, but the id and time are stored all
  // the same.
  if (nextId > 0) armOnlineRewardTimer();
  // A late reply leaves alone whatever the player has gone on to.
  closeIfShown(WindowIds::WINDOW_ONLINEREWARD_LAYER);
  announce(GameEvent::Activity_OnlineRewardUpdated);
}

// Needs the player, so it must not be called before `installPlayer`.
int ActivityManager::firstRechargeNum() const {
  return Global::dataMgr()->player()->FirstRecharge;
}

// Serves both the push and a successful claim, so either one also empties the recharge records.
void ActivityManager::setFirstRecharge(int state) {
  const auto player = Global::dataMgr()->player();
  player->FirstRecharge = state;
  player->RechargeRecords.clear();
  announce(GameEvent::UPDATA_FIRSTRECHANGE);
}

void ActivityManager::getFirstRechargeInfo() {
  Global::rpc()->GetFirstRechargeReward().callback(this, &ActivityManager::onFirstRechargeClaimed);
}

void ActivityManager::onFirstRechargeClaimed(int result, const RecordList<ResourceDB>& rewards) {
  if (isDisposed() || result != 0) return;
  // A failure while showing the gift must not keep the claim from being recorded below.
  guarded("showing the first-recharge gift", [&] {
    const int signIns = Global::dataMgr()->player()->SignInTimes;
    Global::notices()->showRewards(Common::Substitute(Lang::FirstChargeReward(), signIns),
                                   withoutAbsent(rewards));
  });
  setFirstRecharge(giftClaimed);
  closeIfShown(WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
  // `setFirstRecharge` has announced this once already; listeners hear it again now that the
  // window has been dealt with.
  announce(GameEvent::UPDATA_FIRSTRECHANGE);
  // Each hero among the rewards gets a notice of its own, after the state is stored.
  for (const auto& reward : withoutAbsent(rewards)) {
    if (reward->Type == Enums::eResourceType_PARTNER) Global::notices()->showHeroGained(reward);
  }
}

void ActivityManager::setOffers(const Ref<PushRechargeDB>& offers) {
  offers_ = offers;
  announce(GameEvent::Activity_UpdatePushRechargeInfo);
}

Ref<PushRechargeInfoDB> ActivityManager::pushRecharge() const {
  const double now = Common::nowSeconds();
  // Also covers the time before the first push, when `offers_` is absent. The player is read only
  // after this test.
  if (!offers_ || offers_->EndTime < now || offers_->StartTime > now) return nullptr;
  const auto player = Global::dataMgr()->player();
  Ref<PushRechargeInfoDB> best;
  for (const auto& offer : withoutAbsent(offers_->Info)) {
    // The highest `GoodsId` among the eligible offers wins: of 3, 7 and 5 it is 7. Of two equal
    // ids the first stays.
    if (isEligible(*offer, *player) && (!best || offer->GoodsId > best->GoodsId)) best = offer;
  }
  return best;
}

void ActivityManager::setSpanRank(int startTime, int endTime,
                                  const RecordList<RankRewardDB>& playerRewards,
                                  const RecordList<RankRewardDB>& guildRewards, int openType,
                                  const RecordList<IntInt>& scores) {
  // The values must follow the order of the fields in `SpanRank`. Absent entries are removed from
  // the scores only.
  spanRank_ = {startTime, endTime, playerRewards, guildRewards, openType, withoutAbsent(scores)};
}

int ActivityManager::isOpenSpanRank() const {
  const int now = toInt32(Common::nowSeconds());
  // A start of 0, as before the first push, means closed. With an end of 1000000 the ranking is
  // open up to second 1086399. The sum is made in 64 bits, because an end near the limit of `int`
  // would overflow.
  const bool isOpen = spanRank_.startTime > 0 && spanRank_.startTime < now &&
                      now < std::int64_t{spanRank_.endTime} + secondsPerDay;
  return isOpen ? spanRank_.openType : rankingClosed;
}

Ref<RankRewardDB> ActivityManager::getSpanRankReward(int type, int rank) const {
  // Does not ask whether the ranking is open, so the bands can be read after it has closed too.
  return findBracket(type == 0 ? spanRank_.playerRewards : spanRank_.guildRewards, rank);
}

}  // namespace pelor
