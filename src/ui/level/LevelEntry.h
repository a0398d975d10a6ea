#pragma once

#include "engine/base/Ref.h"

namespace pelor {
class LevelWindowData;
}

namespace pelor::ui::level {

/// Opens the formation for a campaign level's fight. `combatType` is the level's type, which is
/// also its kind of combat; the map's argument comes back with the player after the fight.
void openFormation(int combatType, int levelId, const Ref<LevelWindowData>& windowData);

}  // namespace pelor::ui::level
