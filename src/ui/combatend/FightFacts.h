#pragma once

#include "engine/base/Ref.h"

namespace pelor {
class DamageValueBase;
}

namespace pelor::ui::combatend {

// What the result screens read of the fight that has just ended, from the scene director.

/// The kind of the fight; 0 without a director.
int currentSceneType();
/// Its damage tally, or none.
Ref<DamageValueBase> currentTally();

}  // namespace pelor::ui::combatend
