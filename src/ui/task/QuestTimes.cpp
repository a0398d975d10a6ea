/*
 * Compares a quest's end time with the server clock; a time of 0 means no end and is tested first.
 */
#include "ui/task/QuestTimes.h"

#include "engine/base/Numbers.h"
#include "game/data/common/Clock.h"
#include "game/records/AcceptedQuestDB.h"

namespace pelor::ui::task {
namespace {

constexpr double lastHour = 3600;

}  // namespace

int timeLeft(const AcceptedQuestDB& quest) {
  return toInt32(quest.Time - Common::nowSeconds());
}

bool hasEnd(const AcceptedQuestDB& quest) {
  return quest.Time != 0;
}

bool isEnding(const AcceptedQuestDB& quest) {
  // A quest ending at 10000 counts as ending from 6400 on, and still does after its end.
  return hasEnd(quest) && quest.Time - lastHour - Common::nowSeconds() <= 0;
}

bool isExpired(const AcceptedQuestDB& quest) {
  // With exactly 0 seconds left it is not yet expired.
  return hasEnd(quest) && timeLeft(quest) < 0;
}

bool isClaimable(const AcceptedQuestDB& quest) {
  return quest.questIsComplete() && !isExpired(quest);
}

}  // namespace pelor::ui::task
