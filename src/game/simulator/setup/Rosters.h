#pragma once

#include <vector>

#include "engine/base/Ref.h"

// Who enters a fight, and where. All of this throws `Error` if a row is missing from the sheets, or
// if a roster has more entries than there are places.

namespace pelor {
struct SheetLevelCombatData;
}

namespace pelor::sim {

class ProxyCombatManager;
class ProxySpellDB;
struct CombatInfo;

/// These two sort their roster in `info` by stance, and line it up outside the scene.
void addLeftRoster(ProxyCombatManager& combat, CombatInfo& info);
void addRightRoster(ProxyCombatManager& combat, CombatInfo& info);

void addWaveMonsters(ProxyCombatManager& combat, const SheetLevelCombatData& wave);

/// Gives each higher level of charge spell a little more reach, so that it charges first.
void adjustChargeSpellCastDistance(std::vector<Ref<ProxySpellDB>> spells);

}  // namespace pelor::sim
