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

}  // namespace pelor::ui::task
