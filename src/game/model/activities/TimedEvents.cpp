/*
 * Tells the kinds of timed-event entries apart by casting, and derives from each its key, its end,
 * its visibility and its place in the list. Nothing is stored here.
 * `ActivityManager::getWonderfulData` filters with `isShown` and then sorts with `inDisplayOrder`;
 * `isWonderful` takes that result, picks the rows with `listedEntries`, and looks up the keys of
 * everything in `seenWith`. The order matters, because `listedEntries` keeps the first quest of a
 * group.
 */
#include "game/model/activities/TimedEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/base/Numbers.h"
#include "game/data/Config.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"

namespace pelor::TimedEvents {
namespace {

/// The digit that a key has for the class of its entry.
enum KeyKind { DailyQuest = 1, TimedQuest, Discount, Counting, Announced };

// The order of this array is the order in which the featured events are listed.
constexpr std::array featuredTypes = {Config::BannerActivity, Config::TurntableActivity,
                                      Config::LimitTimeActivity, Config::ActvityGameble,
                                      Config::ActvityArenaRank};

/// The counter types whose daily quests are the steps of one event.
constexpr std::array stepCounterTypes = {14, 15, 29};

// Joins the whole seconds of the start, the digit of the kind and the id. The kind keeps a quest
// and an event with equal start and id apart. Seen marks are stored under these keys, so changing
// a value in `KeyKind` would make seen entries count as new.
std::string key(double startTime, KeyKind kind, int id) {
  return formatNumber(std::trunc(startTime)) + std::to_string(kind) + std::to_string(id);
}

// False for both kinds of quest, which are no `WonderfulEntry`.
bool isOfType(const Ref<Object>& entry, int type) {
  const auto event = refCast<WonderfulEntry>(entry);
  return event && event->type == type;
}

bool isCountedBy(const Ref<Object>& entry, int counterType) {
  const auto quest = refCast<DailyQuestDB>(entry);
  const auto row = quest ? SheetDailyQuestData::findByPK(quest->id) : nullptr;
  return row && row->CounterType == counterType;
}

/// The quest's sheet row's counter group and counter type; 0 and 0 without a row.
std::pair<int, int> counterOf(const DailyQuestDB& quest) {
  // Quests without a row would all pass for one group, but `isShown` has removed them from the
  // list that `getWonderfulData` returns.
  const auto row = SheetDailyQuestData::findByPK(quest.id);
  return row ? std::pair{row->CounterGroup, row->CounterType} : std::pair{0, 0};
}

/// The latest run comes first, and within it the lowest goal.
bool isEarlierStep(const Ref<Object>& first, const Ref<Object>& second) {
  // Both casts are used unchecked, so this may only compare entries that `isCountedBy` has
  // accepted.
  const auto a = refCast<DailyQuestDB>(first);
  const auto b = refCast<DailyQuestDB>(second);
  // The start times are swapped between the sides to sort them downwards. Start 200 with goal 5
  // comes first, then start 200 with goal 10, then start 100 with goal 1.
  return std::tie(b->startTime, a->targetNum) < std::tie(a->startTime, b->targetNum);
}

/// The end that the entry's row counts down to, in Unix seconds; 0 without one.
double endOf(const Ref<Object>& entry) {
  if (const auto quest = refCast<DailyQuestDB>(entry)) return quest->endTime;
  if (const auto quest = refCast<AcceptedQuestDB>(entry)) return quest->Time;
  if (const auto event = refCast<WonderfulDiscountDB>(entry)) {
    return event->discountDB()->ExpireTime;
  }
  if (const auto event = refCast<WonderfulDB>(entry)) return event->endTime;
  if (const auto event = refCast<WonderfulGuideDB>(entry)) return event->endTime;
  return 0;
}

}  // namespace

std::string getNewkey(const Ref<Object>& entry) {
  if (const auto quest = refCast<DailyQuestDB>(entry)) {
    return key(quest->startTime, DailyQuest, quest->id);
  }
  if (const auto quest = refCast<AcceptedQuestDB>(entry)) {
    // `Time` is the end that `endOf` reads, so a quest whose end changes counts as new.
    return key(quest->Time, TimedQuest, quest->QuestId);
  }
  if (const auto event = refCast<WonderfulDiscountDB>(entry)) {
    const DiscountActionDB& action = *event->discountDB();
    // The action's id is added because two discounts may share both start and type.
    return key(action.StartTime, Discount, event->type) + std::to_string(action.ActionId.value());
  }
  if (const auto event = refCast<WonderfulDB>(entry)) {
    return key(event->startTime, Counting, event->type);
  }
  if (const auto event = refCast<WonderfulGuideDB>(entry)) {
    return key(event->startTime, Announced, event->type);
  }
  return {};
}

bool hasEnded(const Ref<Object>& entry, double now) {
  const double end = endOf(entry);
  // An end of 0 means none. An entry whose end equals `now` has ended.
  return end > 0 && end <= now;
}

bool isShown(const Ref<Object>& entry) {
  if (const auto quest = refCast<DailyQuestDB>(entry)) {
    return bool(SheetDailyQuestData::findByPK(quest->id));
  }
  if (const auto quest = refCast<AcceptedQuestDB>(entry)) return bool(quest->Model);
  if (const auto event = refCast<WonderfulEntry>(entry)) {
    // Type 0 is never shown, whatever its configuration.
    return event->type != 0 && event->activityConfig();
  }
  return false;
}

std::vector<Ref<Object>> listedEntries(const std::vector<Ref<Object>>& merged) {
  std::vector<Ref<Object>> listed;
  std::vector<int> groups;
  for (const auto& entry : merged) {
    if (const auto quest = refCast<DailyQuestDB>(entry)) {
      const int group = counterOf(*quest).first;
      // The first quest stands for its whole counter group, whatever its counter type: groups 5, 5
      // and 7 give two rows, from the first and the third quest.
      if (std::ranges::find(groups, group) != groups.end()) continue;
      groups.push_back(group);
    }
    listed.push_back(entry);
  }
  return listed;
}

std::vector<Ref<Object>> seenWith(const Ref<Object>& entry,
                                  const std::vector<Ref<Object>>& merged) {
  const auto quest = refCast<DailyQuestDB>(entry);
  // An entry that is no daily quest has only its own mark, and `merged` is not searched for it.
  if (!quest) return {entry};
  const auto counter = counterOf(*quest);
  std::vector<Ref<Object>> together;
  for (const auto& other : merged) {
    const auto otherQuest = refCast<DailyQuestDB>(other);
    // Group and type must both match, which is narrower than the grouping in `listedEntries`. The
    // quest itself is found again in `merged`, so it must be one of its entries.
    if (otherQuest && counterOf(*otherQuest) == counter) together.push_back(other);
  }
  return together;
}

std::vector<Ref<Object>> inDisplayOrder(const std::vector<Ref<Object>>& entries) {
  std::vector<Ref<Object>> ordered = entries;
  // Each pass moves one block to the front of what is left.
  auto rest = ordered.begin();
  // Every pass starts where the last block ended, so blocks already placed stay untouched.
  for (const int type : featuredTypes) {
    const auto block = rest;
    rest = std::stable_partition(block, ordered.end(),
                                 [type](const auto& entry) { return isOfType(entry, type); });
    // Within a type the later entry comes first. For type B the list A, B1, C, B2 is partitioned
    // into B1, B2, A, C and ends as B2, B1, A, C.
    std::reverse(block, rest);
  }
  for (const int type : stepCounterTypes) {
    const auto block = rest;
    rest = std::stable_partition(block, ordered.end(),
                                 [type](const auto& entry) { return isCountedBy(entry, type); });
    // Sorts only the block just gathered. Steps with equal start and goal keep their order.
    std::stable_sort(block, rest, isEarlierStep);
  }
  return ordered;
}

}  // namespace pelor::TimedEvents
