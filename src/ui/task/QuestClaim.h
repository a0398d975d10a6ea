#pragma once

#include "engine/base/Callback.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor::ui::task {

/// What a task cell hands its list with `GameEvent::GET_QUEST_REWARD`.
struct QuestClaim {
  Ref<AcceptedQuestDB> quest;
  /// Gives the cell's button back to the player.
  Callback<void()> enable;
  /// What the quest gives, as the cell shows it.
  RecordList<ResourceDB> rewards;
};

/// A quest whose goal is a visit to the store page: its button opens the page and claims it. The
/// list leaves it out. Throws for a quest without its sheet row.
bool visitsStorePage(const AcceptedQuestDB& quest);
/// Whether a tap on the quest's button claims it: it is done, or it visits the store page.
bool claimsOnTap(const AcceptedQuestDB& quest);

}  // namespace pelor::ui::task
