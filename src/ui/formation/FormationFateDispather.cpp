/*
 * Holds the open fate group and announces its changes.
 */
#include "ui/formation/FormationFateDispather.h"

#include "game/data/GameEvent.h"

namespace pelor::ui::formation {

void FormationFateDispather::setSelectedGroupId(int groupId) {
  if (groupId == selectedGroupId_) return;
  // Stored before the dispatch, because listeners read selectedGroupId() for the new group.
  selectedGroupId_ = groupId;
  dispatch(GameEvent::UPDATE_FORMATIONFATE_SELECED, groupId);
}

}  // namespace pelor::ui::formation
