/*
 * Turns the daily activity sheets and the counters held by the data manager into what the
 * challenge screens show. stateOf gathers the numbers of one type, rankOf reduces them to a sort
 * key, and listedChallenges orders the sheet rows by that key. The other functions answer separate
 * questions about bosses, opening times and drops. Nothing is cached here, so a result holds for
 * the moment of the call.
 */
#include "ui/challenge/Challenges.h"

#include <algorithm>

#include "engine/base/Sort.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/hub/ChallengeModel.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/DailyActivityTypeEnum.h"
#include "game/records/ResourceDB.h"

namespace pelor::ui::challenge {
namespace {

namespace Kind = DailyActivityTypeEnum;

constexpr int bossCombatType = 2;
constexpr int chipItemType = 3;

/// The order of the daily list, lowest first.
int rankOf(const ChallengeState& state) {
  // The first obstacle met decides: a type below its level ranks 3 even while it cools down.
  // Tickets do not count, so 0 tries with 5 tickets still ranks 4.
  if (!state.open) return 5;
  if (state.triesLeft <= 0) return 4;
  if (!state.allowed) return 3;
  return state.coolingDown() ? 2 : 1;
}

bool isChip(int itemId) {
  // An id that the item sheet lacks is no chip, so dropsOf keeps that reward.
  const auto item = SheetItemData::findByPK(itemId);
  return item && item->Type == chipItemType;
}

}  // namespace

ChallengeState stateOf(int type) {
  const auto data = Global::dataMgr();
  ChallengeState state;
  const auto counter = data->getDailyActivityCombatInfoByType(type);
  state.open = static_cast<bool>(counter);
  state.triesLeft = std::max(0, data->getDailyActivityCombatRemainTimes(type));
  state.tickets = data->getDailyActivityCombatItemCound(type);
  state.ticketItem = ChallengeModel::ticketItemOf(type);
  // Stays 0 without a counter. A time already past gives a negative value, which coolingDown()
  // reads as ready: CDTime 100 at second 130.5 gives -30.5.
  if (counter) state.cooldownLeft = double(counter->CDTime) - Common::nowSeconds();
  const auto first = SheetDailyDifficultyActivityData::findByType_Difficulty(type, 1);
  state.openLevel = first ? first->OpenLevel : 0;
  state.allowed = state.openLevel <= data->playerLevel();
  return state;
}

std::vector<ChallengeRow> listedChallenges(int combatType) {
  std::vector<ChallengeRow> rows;
  for (const auto row : SheetDailyActivityTypeData::findByCombatType(combatType)) {
    if (row->ID != Kind::BurningExpedition && row->ID != Kind::WorldBoss) rows.push_back(row);
  }
  std::vector<std::pair<int, ChallengeRow>> ranked;
  // The ranks are taken once, before sorting, so that the running clock cannot change a key
  // between two comparisons.
  for (const auto& row : rows) ranked.emplace_back(rankOf(stateOf(row->ID)), row);
  stableSort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = ranked[i].second;
  return rows;
}

bool isBoss(int type) {
  const auto row = SheetDailyActivityTypeData::findByPK(type);
  return row && row->CombatType == bossCombatType;
}

std::string bossOpenTime(int type) {
  // Without a boss of the day there is nothing to count from.
  if (Global::dataMgr()->getCurrentBossChallengeId() == 0) return "";
  return Global::dataMgr()->getOpenBossTime(type);
}

std::string openTimeText(int type) {
  switch (type) {
    case Kind::Exp:
    case Kind::MagicImmune:
    case Kind::Alliance:
      return Lang::Open_Time1();
    case Kind::Money:
    case Kind::PhysicImmune:
    case Kind::Horde:
      return Lang::Open_Time2();
    default:
      return isBoss(type) ? bossOpenTime(type) : "";
  }
}

std::vector<Ref<ResourceDB>> dropsOf(int type) {
  std::vector<Ref<ResourceDB>> drops;
  std::vector<int> seen;
  for (const auto difficulty : SheetDailyDifficultyActivityData::findByType(type)) {
    const auto level = SheetDungeonLevelData::findByPK(difficulty->LevelId);
    if (!level) continue;
    for (const auto reward : SheetRewardData::findByID(level->LevelRewardId)) {
      // The id alone decides what is the same reward, and the first one wins: id 7 with amount 2,
      // then with amount 5, is listed once with 2.
      if (std::ranges::find(seen, reward->RewardId) != seen.end()) continue;
      seen.push_back(reward->RewardId);
      if (isChip(reward->RewardId)) continue;
      drops.push_back(ResourceDB::create(reward->rewardType, reward->RewardNum, reward->RewardId));
    }
  }
  return drops;
}

}  // namespace pelor::ui::challenge
