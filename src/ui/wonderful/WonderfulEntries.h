#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor::ui::wonderful {

/// What a row of the timed-event list shows of its entry.
struct EntryFace {
  std::string banner;
  std::string name;
  /// Unix seconds.
  double endTime = 0;
  /// The entry's kind of `Config.h`, 0 for the quests.
  int type = 0;
  bool complete = false;
};

/// Entries the list cannot show never get this far (`TimedEvents::isShown`).
EntryFace faceOf(const Ref<Object>& entry);

/// The count reached of a daily quest that the server opened: 0 without a status, -1 once taken.
int countOf(const DailyQuestDB& quest);
/// The quest's counter group and counter type of its sheet row; 0 without one.
int counterGroupOf(const DailyQuestDB& quest);
int counterTypeOf(const DailyQuestDB& quest);

/// The daily quests of the merged list in its order that share the quest's counter group, and its
/// counter type too where `sameType` is set.
RecordList<DailyQuestDB> groupOf(const DailyQuestDB& quest, bool sameType);

/// The merged list with one daily quest for each counter group, the first of them.
std::vector<Ref<Object>> listedEntries();

/// A daily quest is new while any quest of its group and counter type is; any other entry while
/// its own key carries no mark. An entry that has ended is not new, seen or not.
bool isNew(const Ref<Object>& entry);
/// Marks the entry seen, a daily quest with every quest of its group and counter type.
void markSeen(const Ref<Object>& entry);

/// The two kinds of quest that a body claims; their ids are of different sheets.
enum class QuestKind { Daily, Timed };

/// Claims in flight, by quest. A claim outlives the body that sent it: a window built again while
/// the claim is on its way builds that quest's claim disabled. The claim is in flight until the
/// returned token is let go of; hand it to the request (`holdUntilEnd`), which keeps it until any
/// answer, a time-out or a lost connection.
std::shared_ptr<const void> beginClaim(QuestKind kind, int questId);
bool isClaiming(QuestKind kind, int questId);

}  // namespace pelor::ui::wonderful
