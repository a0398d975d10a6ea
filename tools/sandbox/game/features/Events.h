#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/IntInt.h"
#include "game/records/ObjBase.h"

namespace pelor::sandbox {

struct Character;
class Visit;

/// The timed events that the operator runs, on every server alike, for this start of the sandbox:
/// the daily quests opened for a period, the discounts in force and the banner. What each player
/// has done of the quests is counted here too, and goes with the run.
struct TimedEventRun {
  struct Banner {
    int startTime = 0;
    int endTime = 0;
    std::string title;
    std::string content;
  };

  RecordList<DailyQuestDB> quests;
  /// Whether the quests are those of the daily-quest sheet that the server opens, made once the
  /// sheets are there.
  bool questsOfSheet = false;
  /// The period that those quests get.
  int questsStart = 0;
  int questsEnd = 0;
  RecordList<DiscountActionDB> discounts;
  std::optional<Banner> banner;
  /// By character and quest id: the count reached, or -1 once the reward has been taken.
  std::map<const Character*, std::map<int, int>> counts;
};

/// The statuses of the run's quests for the player, to go with the other daily quests' in one
/// list: a list of statuses replaces all that the client knew.
RecordList<IntInt> serverQuestStatuses(Visit& visit);

}  // namespace pelor::sandbox
