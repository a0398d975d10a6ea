/*
 * Keeps the status of each daily quest and, separately, the quests that the server has opened for
 * a period, and joins the two by quest id. The sheet row decides whether a quest needs a period at
 * all. Status pushes and the list of running quests both pass through that check, so they depend
 * on the opened quests already being stored. The sign-in values are kept on the player record.
 */
#include "game/model/hub/DailyQuestModel.h"

#include "game/data/GameEvent.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/Player.h"
#include "game/records/TriggerEventEnum.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

void DailyQuestModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_UpdateDailyQuestList(&hub_, &DailyQuestModel::onStatuses);
  rpc.handle_UpdateDailyQuestItem(&hub_, &DailyQuestModel::onStatus);
  rpc.handle_UpdateDailyQuestByBackground(&hub_, &DailyQuestModel::onOpenedQuests);
  rpc.handle_UpdateDailyQuestLiveness(&hub_, &DailyQuestModel::onLiveness);
  rpc.handle_UpdateDailyQuestLivenessGotId(&hub_, [this](int id) { LivenessIdHaveGet = id; });
  rpc.handle_UpdateSignInInfo(&hub_, &DailyQuestModel::onSignIn);
}

Ref<IntInt> DailyQuestModel::getDailyActivityById(int id) const {
  return findRecord(statuses_, &IntInt::iVal1, id);
}

Ref<DailyQuestDB> DailyQuestModel::getDailyQuestDBById(int id) const {
  return findRecord(openedQuests_, &DailyQuestDB::id, id);
}

bool DailyQuestModel::getDaliQuestIsOverdue(Row<SheetDailyQuestData> row) const {
  if (!row) return true;
  if (row->OpenByBackground == 0) return false;
  const auto quest = getDailyQuestDBById(row->ID);
  const double now = Common::nowSeconds();
  // Both ends count as inside: with a period from 100 to 200 the quest is overdue at 99 and at
  // 201, but not at 100 or 200. An end time of 0 means no end.
  return !quest || quest->startTime > now || (quest->endTime != 0 && quest->endTime < now);
}

bool DailyQuestModel::hasDailyPower() const {
  return std::ranges::any_of(statuses_, [](const Ref<IntInt>& status) {
    const auto row = SheetDailyQuestData::findByPK(status->iVal1);
    // A finished quest has status -1 and one without progress has 0, so neither counts.
    return row && row->CounterType == TriggerEventEnum::DailyPower && status->iVal2 > 0;
  });
}

void DailyQuestModel::onStatuses(const RecordList<IntInt>& statuses) {
  statuses_ = withoutAbsent(statuses);
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
  hub_.announce(GameEvent::UPDATA_DAILYACTIVITY_LIST);
}

void DailyQuestModel::onStatus(int id, int status) {
  // A status for an unknown quest, or for one outside its period, is dropped. The push that opens
  // a quest must therefore come before its status.
  if (getDaliQuestIsOverdue(SheetDailyQuestData::findByPK(id))) return;

  if (!getDailyActivityById(id)) statuses_.push_back(makeIntInt(id, status));
  // The loop goes on after a match, so if a full push held the same id twice, both pairs get the
  // new status.
  for (const auto& pair : statuses_) {
    if (pair->iVal1 == id) pair->iVal2 = status;
  }
  hub_.announce(GameEvent::UPDATA_DAILYACTIVITY_LIST);
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

void DailyQuestModel::onOpenedQuests(const RecordList<DailyQuestDB>& quests) {
  // This must be stored first, since `isRunning` looks the quest up in `openedQuests_`.
  openedQuests_ = withoutAbsent(quests);

  RecordList<DailyQuestDB> running;
  for (const auto& quest : openedQuests_) {
    if (!isRunning(*quest)) continue;
    // The records are shared with `openedQuests_`, so the text is replaced there too, but only for
    // running quests.
    quest->Title = Common::replaceString(quest->Title);
    quest->Describe = Common::replaceString(quest->Describe);
    running.push_back(quest);
  }
  hub_.listDailyQuests(running);
  hub_.announce(GameEvent::UPDATA_DAILYACTIVITY_LIST);
}

void DailyQuestModel::onLiveness(int liveness) {
  liveness_ = liveness;
  hub_.announce(GameEvent::UPDATE_DAILYLIVENESS);
}

void DailyQuestModel::onSignIn(int times, int isSignIn) {
  hub_.player()->SignInTimes = times;
  hub_.player()->isSignIn = isSignIn == 1;
  hub_.announce(GameEvent::UPDATE_SIGN);
}

bool DailyQuestModel::isRunning(const DailyQuestDB& quest) const {
  if (getDaliQuestIsOverdue(SheetDailyQuestData::findByPK(quest.id))) return false;
  const auto status = getDailyActivityById(quest.id);
  // A quest without a status counts as running, because nothing says that its reward was taken.
  return !status || status->iVal2 != dailyQuestFinished;
}

}  // namespace pelor
