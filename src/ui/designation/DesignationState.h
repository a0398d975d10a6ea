#pragma once

namespace pelor::ui::designation {

/// What the player has of a designation. Worn is asked before owned.
enum class DesignationState { NotOwned = 0, Worn = 1, Owned = 2 };

DesignationState stateOf(int designationId);
bool isOwned(int designationId);

}  // namespace pelor::ui::designation
