/*
 * Decides from a quest's target type and completion whether a tap claims it; a store-page quest is
 * claimed by the visit, even while incomplete.
 */
#include "ui/task/QuestClaim.h"

#include "game/data/sheets/SheetQuestData.h"
#include "game/records/AcceptedQuestDB.h"

namespace pelor::ui::task {
namespace {

constexpr int visitStorePageTarget = 9;

}  // namespace

bool visitsStorePage(const AcceptedQuestDB& quest) {
  return quest.Model->TargetType == visitStorePageTarget;
}

bool claimsOnTap(const AcceptedQuestDB& quest) {
  return quest.questIsComplete() || visitsStorePage(quest);
}

}  // namespace pelor::ui::task
