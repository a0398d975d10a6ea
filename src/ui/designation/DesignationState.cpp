/*
 * Answers from the player's record on every call, keeping no copy, so callers see a change at
 * their next query.
 */
#include "ui/designation/DesignationState.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"

namespace pelor::ui::designation {

bool isOwned(int designationId) {
  const auto& owned = Global::dataMgr()->player()->Designations;
  return std::ranges::find(owned, designationId) != owned.end();
}

DesignationState stateOf(int designationId) {
  const int worn = Global::dataMgr()->player()->DesignationId;
  // Zero stands for nothing worn, so asking about id 0 never yields Worn.
  if (worn != 0 && worn == designationId) return DesignationState::Worn;
  return isOwned(designationId) ? DesignationState::Owned : DesignationState::NotOwned;
}

}  // namespace pelor::ui::designation
