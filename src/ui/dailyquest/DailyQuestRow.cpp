/*
 * Picks and orders the quests that the daily window lists. chooseQuests walks the quest sheet,
 * pairs each open row with the server's count, keeps the meals apart from the rest and returns the
 * meals first. isClaimable judges one such row by its count or its month card. The list and
 * hasQuestsToOpen compare StartLevels with the same player value, so they agree on which quests
 * are still to come.
 */
#include "ui/dailyquest/DailyQuestRow.h"

#include <algorithm>
#include <tuple>

#include "assets/storage/provider/Settings.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/TriggerEventEnum.h"

namespace pelor::ui::dailyquest {
namespace {

namespace Trigger = TriggerEventEnum;

// Without a player record this is 0, so a quest with StartLevels above 0 counts as not yet open.
int highestPassed() {
  const auto player = Global::dataMgr()->player();
  return player ? player->MaxNormalDungeonId.value() : 0;
}

/// The hours of a meal quest; one with another id has no hours of its own.
bool isMealHour(int questId, int hour) {
  switch (questId) {
    case Enums::DailyQuestID_NoonPower:
      return hour < 12;
    // The first hour is in and the last is out: this quest is listed at hour 17 but not at 18.
    case Enums::DailyQuestID_EveningPower:
      return hour >= 14 && hour < 18;
    case Enums::DailyQuestID_NightSnackPower:
      return hour >= 20 && hour < 21;
    default:
      return true;
  }
}

bool isMeal(const DailyQuestRow& row) {
  return row.quest->CounterType == Trigger::DailyPower;
}

}  // namespace

bool DailyQuestRow::isClaimable() const {
  if (quest->CounterType == Trigger::MonthCardReward) {
    // The count plays no part for a month card, only whether its time still lies ahead; a card
    // that ends this very second has run out.
    const auto player = Global::dataMgr()->player();
    return player && player->MonthCardTime > Common::nowSeconds();
  }
  // A taken reward counts as -1, which stays below any goal of 0 or more.
  return count() >= quest->CounterTimes;
}

std::vector<Ref<DailyQuestRow>> chooseQuests(int hour) {
  const auto data = Global::dataMgr();
  const int passed = highestPassed();
  std::vector<Ref<DailyQuestRow>> meals;
  std::vector<Ref<DailyQuestRow>> others;
  bool mealCounted = false;
  for (const auto quest : SheetDailyQuestData::getDatas()) {
    if (quest->StartLevels > passed || quest->OpenByBackground == 1) continue;
    const auto row = make<DailyQuestRow>(quest, data->getDailyActivityById(quest->ID));
    if (isMeal(*row)) {
      if (mealCounted) continue;
      if (row->count() > 0) {
        // A meal whose power is waiting goes alone, whatever the hour.
        meals = {row};
        mealCounted = true;
      } else if (isMealHour(quest->ID, hour)) {
        meals.push_back(row);
      }
      continue;
    }
    // Only a negative count, the mark of a taken reward, drops a quest; a row without a count
    // reads as 0 and stays.
    if (!row->status || row->count() >= 0) others.push_back(row);
  }
  if (Settings::inReview()) {
    std::erase_if(others, [](const auto& row) {
      const int type = row->quest->CounterType;
      return type == Trigger::DailyVipReward || type == Trigger::MonthCardReward;
    });
  }
  // False sorts before true, so rows whose count has reached the goal come first. Ids 4 at 1/3, 7
  // at 3/3 and 9 at 5/5 end up as 7, 9, 4.
  std::ranges::stable_sort(others, std::less{}, [](const Ref<DailyQuestRow>& row) {
    return std::tuple(row->count() < row->quest->CounterTimes, row->quest->ID);
  });
  meals.insert(meals.end(), others.begin(), others.end());
  return meals;
}

bool hasQuestsToOpen() {
  const int passed = highestPassed();
  return std::ranges::any_of(SheetDailyQuestData::getDatas(),
                             [&](const auto& quest) { return quest->StartLevels > passed; });
}

}  // namespace pelor::ui::dailyquest
