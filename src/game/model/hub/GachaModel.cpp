/*
 * Keeps the state of the draw events: the counting event, the timed draws, trading, turntable, box
 * and gold group. Each push overwrites the fields of its own event, and most of these handlers
 * then enter the event in the hub's list of events with its period. Free draws, box results and
 * gold-group joins live on the player record instead, so some queries read from there. Rewards by
 * rank are found by searching the pushed brackets.
 */
#include "game/model/hub/GachaModel.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/Config.h"
#include "game/data/GameEvent.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/common/RecordLists.h"
#include "game/records/BoxGachaItemsDB.h"
#include "game/records/ItemDB.h"
#include "game/records/LimitGambleRewardDB.h"
#include "game/records/Player.h"
#include "game/records/RankBrackets.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceInfoDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "game/records/TurntableRankRewardDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

constexpr int tradingResultsSeconds = 24 * 60 * 60;
constexpr int playerRanking = 0;

double secondsBetween(int from, int to) {
  // The conversion comes before the subtraction, so times far apart cannot overflow an int.
  return static_cast<double>(to) - from;
}

// Each item id appears once, in the order in which the trades first ask for it.
std::vector<int> itemsAskedFor(const TradingGachaDB& gacha) {
  std::vector<int> ids;
  for (const auto& trade : withoutAbsent(gacha.Items)) {
    for (const auto& item : withoutAbsent(trade->NeedItems)) {
      if (!containsId(ids, item->Id)) ids.push_back(item->Id);
    }
  }
  return ids;
}

}  // namespace

void GachaModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_UpdateGambleActivity(&hub_, &GachaModel::onGambleActivity);
  rpc.handle_UpdateGamblePro(&hub_, &GachaModel::onGamblePro);
  rpc.handle_UpdateLimitGambleInfo(&hub_, &GachaModel::onLimitGamble);
  rpc.handle_UpdateLimitGambleFreeInfo(&hub_, &GachaModel::onLimitGambleFreeDraws);
  rpc.handle_UpdateLimitGambleScore(&hub_, &GachaModel::onLimitGambleScore);
  rpc.handle_UpdateTradingGachaInfo(&hub_, &GachaModel::onTradingGacha);
  rpc.handle_UpdateTurntableInfo(&hub_, &GachaModel::onTurntable);
  rpc.handle_UpdateBoxGachaInfo(&hub_, &GachaModel::onBoxGacha);
  rpc.handle_ClearBoxGachaInfo(&hub_, &GachaModel::onBoxGachaCleared);
  rpc.handle_UpdateGoldGroup(&hub_, &GachaModel::onGoldGroup);

  // This push carries no data. It drops the join counts, after which `getGoldGroupJoinTimeById`
  // gives 0 for each group until the next join.
  rpc.handle_UpdateGoldGroupTimes(&hub_, [this] { hub_.player()->GoldGroup.clear(); });
  rpc.handle_UpdateGambleRoles(&hub_,
                               [this](const std::vector<WireInt>& ids) { gambleRoleIds_ = ids; });
  rpc.handle_UpdateGambleRolesWeak(&hub_, [this](int id) { weakRoleId_ = id; });
  rpc.handle_UpdateGambleFreeTimes(&hub_,
                                   [this](int times) { hub_.player()->GambleFreeTimes = times; });
}

// Counts one draw towards the event's target, and does nothing until the event has been pushed. A
// free draw leaves the count where it is, apart from the wrap.
void GachaModel::setGamebleParterTenTime(bool isFree) {
  if (!gambleActivity_) return;

  const int target = gambleActivity_->target;
  int& counted = gambleActivity_->currentNum;
  // Free gold draws in hand set the count to the full target. A target of 0 takes the same branch,
  // which keeps the remainder below from dividing by zero.
  if (hub_.player()->GambleFreeGoldTimes > 0 || target == 0) {
    counted = target;
  } else {
    // With a target of 10, a paid draw takes 3 to 4 and 9 to 0. A count left at the full 10
    // becomes 1 after a paid draw and 0 after a free one. The sum is made in 64 bits so that the
    // largest int does not overflow.
    counted = static_cast<int>((std::int64_t{counted} + (isFree ? 0 : 1)) % target);
  }
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
  hub_.announce(GameEvent::GAMEBLE_ACTIVITY_UPDATE);
}

int GachaModel::gambleProEndTime() {
  // Reading the end time also closes the event: once it has passed, the stored value becomes 0 and
  // stays so until the next push. The clock is cut to whole seconds, so an end time of 1000 still
  // holds at 1000.7 and is over at 1001.
  if (gamblePro_.endTime < std::trunc(Common::nowSeconds())) gamblePro_.endTime = 0;
  return gamblePro_.endTime;
}

const RecordList<ResourceDB>& GachaModel::gambleProRewards() {
  // The rewards are emptied on the first read after the end. The caller gets a reference to the
  // stored list, so it sees this and any later push.
  if (gambleProEndTime() == 0) gamblePro_.rewards.clear();
  return gamblePro_.rewards;
}

int GachaModel::gambleProLastTime() const {
  return wrappingSubtract(gamblePro_.drawsNeeded, gamblePro_.drawsMade);
}

Ref<LimitGambleRewardDB> GachaModel::getLimitGambleByRank(int rank) const {
  return findBracket(limitGambleRankRewards_, rank);
}

Ref<RankRewardDB> GachaModel::getTandingGachaRankReward(int type, int rank) const {
  if (!tradingGachaInfo) return nullptr;
  // Only type 0 reads the players' brackets. Any other type reads the guilds'.
  return findBracket(
      type == playerRanking ? tradingGachaInfo->PlayerReward : tradingGachaInfo->GuildReward, rank);
}

Ref<TurntableRankRewardDB> GachaModel::getTurntableRankRewardDBByRank(int rank) const {
  return findBracket(turntablerankRewards, rank);
}

Ref<IntInt> GachaModel::getGambleBoxInfo(int index) const {
  // This search goes by the second value of the pair and `getGachaInfoByIndex` by the first, over
  // the same list. Swapping them would compile and find the wrong pair.
  return findRecord(hub_.player()->BoxGachaItemsIndex, &IntInt::iVal2, index);
}

Ref<IntInt> GachaModel::getGachaInfoByIndex(int index) const {
  return findRecord(hub_.player()->BoxGachaItemsIndex, &IntInt::iVal1, index);
}

// Raises the count kept locally, and adds the group with a count of 1 if it has none yet.
void GachaModel::setGoldGroupTimesAddOne(int id) {
  auto& groups = hub_.player()->GoldGroup;
  if (const auto group = findRecord(groups, &IntInt::iVal1, id)) {
    group->iVal2 = wrappingAdd(group->iVal2, 1);
  } else {
    groups.push_back(makeIntInt(id, 1));
  }
}

int GachaModel::getGoldGroupJoinTimeById(int id) const {
  const auto group = findRecord(hub_.player()->GoldGroup, &IntInt::iVal1, id);
  return group ? group->iVal2.value() : 0;
}

void GachaModel::onGambleActivity(int target, int startTime, int endTime, int counted) {
  // A new record is made for each push, so one handed out earlier keeps its old values.
  gambleActivity_ = make<WonderfulDB>();
  gambleActivity_->type = Config::ActvityGameble;
  gambleActivity_->target = target;
  gambleActivity_->currentNum = counted;
  gambleActivity_->startTime = startTime;
  gambleActivity_->endTime = endTime;
  hub_.listCountingEvent(gambleActivity_);
}

void GachaModel::onGamblePro(int startTime, int endTime, const std::string& title,
                             const std::string& content, const RecordList<ResourceDB>& rewards,
                             int price1, int price10, int drawsMade, int drawsNeeded,
                             const Ref<ResourceDB>& guaranteed) {
  // The whole record is replaced, which also brings back the end time and rewards that the getters
  // may have cleared for an earlier period.
  gamblePro_ = {.startTime = startTime,
                .endTime = endTime,
                .rewards = withoutAbsent(rewards),
                .price1 = price1,
                .price10 = price10,
                .drawsMade = drawsMade,
                .drawsNeeded = drawsNeeded,
                .guaranteed = guaranteed};
  // The hub takes the end time before the start time, the reverse of this push. Both are ints, so
  // a mix-up would compile.
  hub_.updateInWonderfulList(Config::GambleProActivity, endTime, startTime, 0, title, content);
}

void GachaModel::onLimitGamble(int endTime, int showTime, const RecordList<ResourceDB>& prizes,
                               const RecordList<LimitGambleRewardDB>& rankRewards,
                               const std::string& title, const std::string& content) {
  limitGambelEndTime_ = endTime;
  limitGambelShowTime_ = showTime;
  limitGambleDisplayList = withoutAbsent(prizes);
  limitGambleRankRewards_ = rankRewards;
  // This push has no start time, so 0 is passed. The results stay on show from the end time to the
  // show time: 1000 and 4600 give 3600 seconds.
  hub_.updateInWonderfulList(Config::LimitTimeActivity, endTime, 0,
                             secondsBetween(endTime, showTime), title, content);
  hub_.announce(GameEvent::UPDATE_LIMITGAMBLE);
}

void GachaModel::onLimitGambleFreeDraws(int freeTimes, int readyTime) {
  hub_.player()->GambleFreeLimitTimes = freeTimes;
  hub_.player()->GambleFreeLimitCDTime = readyTime;
}

void GachaModel::onLimitGambleScore(int rank, int score) {
  limitRank_ = rank;
  limitScore_ = score;
}

void GachaModel::onTradingGacha(const Ref<TradingGachaDB>& gacha,
                                const RecordList<IntInt>& bought) {
  // A push cut short of its record changes nothing.
  if (!gacha) return;
  // The texts are replaced in the record before it is stored, so the stored event and the hub's
  // list show the same wording.
  gacha->Title = Common::replaceString(gacha->Title);
  gacha->Des = Common::replaceString(gacha->Des);
  tradingGachaInfo = gacha;
  tradingGachaIsBuyInfo = withoutAbsent(bought);
  // The ids are worked out again from each push, so they match the trades now on offer.
  tradingGachaChangeItemIds = itemsAskedFor(*gacha);
  hub_.updateInWonderfulList(Config::TradingGachaActivity, gacha->EndTime, gacha->StartTime,
                             tradingResultsSeconds, gacha->Title, gacha->Des);
}

void GachaModel::onTurntable(int startTime, int endTime, int showTime, int cost, int pool,
                             const std::string& title, const std::string& content,
                             const RecordList<ResourceInfoDB>& prizes,
                             const RecordList<TurntableRankRewardDB>& rankRewards, int isFree,
                             int poolMax) {
  turntableStart_time = startTime;
  turntableEnd_time = endTime;
  turntableShowTime = showTime;
  turntableCost_Gold = cost;
  turntablePool_Gold = pool;
  turntableGoldMax = poolMax;
  turntableisFree = isFree;
  // Slots keep their places: one that came without its bundle holds an empty one.
  turntableResource.clear();
  for (const auto& bundle : prizes) {
    turntableResource.push_back(bundle ? bundle : make<ResourceInfoDB>());
  }
  // Rank rewards are found by their bracket and not by their place, so absent ones can be dropped
  // here, unlike the prizes.
  turntablerankRewards = withoutAbsent(rankRewards);
  hub_.announce(GameEvent::UPDATE_TURNTABLEINFO);
  hub_.updateInWonderfulList(Config::TurntableActivity, endTime, startTime,
                             secondsBetween(endTime, showTime), title, content);
}

// Replaces the offer but leaves the player's `BoxGachaItemsIndex` alone, so pairs already recorded
// there survive a new push of the event.
void GachaModel::onBoxGacha(int startTime, int endTime, const RecordList<BoxGachaItemsDB>& items,
                            int refreshCost, const std::vector<WireInt>& costs) {
  boxgacha_startTime = startTime;
  boxgacha_endTime = endTime;
  // A prize is found by its place in the list: an absent one stays, as a prize without rewards.
  boxgacha_items = items;
  for (auto& prize : boxgacha_items) {
    if (!prize) prize = make<BoxGachaItemsDB>();
  }
  boxgacha_refreshCost = refreshCost;
  boxgacha_gambleCost = costs;
  hub_.updateInWonderfulList(Config::BoxGachaActivity, endTime, startTime);
}

// Clears the player's recorded pairs together with the offer, since they refer to prizes by index
// and would otherwise be matched with the next set. It announces nothing and does not touch the
// hub's list of events.
void GachaModel::onBoxGachaCleared() {
  hub_.player()->BoxGachaItemsIndex.clear();
  boxgacha_startTime = 0;
  boxgacha_endTime = 0;
  boxgacha_items.clear();
  boxgacha_refreshCost = 0;
  boxgacha_gambleCost.clear();
}

// Sets only the period. The join counts are on the player record and are cleared by a push of
// their own.
void GachaModel::onGoldGroup(int startTime, int endTime) {
  GoldGroupStartTime = startTime;
  goldGroupEndTime_ = endTime;
  hub_.announce(GameEvent::GOLDGROUP_OPEN);
}

}  // namespace pelor
