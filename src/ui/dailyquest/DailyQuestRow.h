#pragma once

#include <vector>

#include "game/data/Row.h"
#include "game/records/IntInt.h"

namespace pelor {
struct SheetDailyQuestData;
}

namespace pelor::ui::dailyquest {

/// A daily quest as the window lists it: its sheet row and the server's count, if it has sent one.
class DailyQuestRow : public Object {
 public:
  DailyQuestRow(Row<SheetDailyQuestData> quest, Ref<IntInt> status)
      : quest(quest), status(std::move(status)) {}

  /// The count reached: 0 without a count, -1 once the reward is taken.
  int count() const { return status ? status->iVal2.value() : 0; }
  /// Whether a tap claims it now: its count has reached the goal, or its month card runs.
  bool isClaimable() const;

  Row<SheetDailyQuestData> quest;
  Ref<IntInt> status;
};

/// The quests that the window lists at the device's hour, in the order it lists them: the meal
/// quests first, then those that can be claimed, then by id.
std::vector<Ref<DailyQuestRow>> chooseQuests(int hour);

/// Whether the campaign will open more quests than the player has.
bool hasQuestsToOpen();

}  // namespace pelor::ui::dailyquest
