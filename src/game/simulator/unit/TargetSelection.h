#pragma once

#include "game/simulator/core/Measures.h"

// Whom a unit aims at. A range above 0 filters by live positions, and so refreshes the computed
// positions by which candidates are then ordered. Without one, the order may rest on stale
// positions.

namespace pelor::sim {

/// The candidates of a `SpellSelectTargetWay`, best first. The two random ways draw at every call.
/// Throws `Error` for an unknown way.
UnitList getTargetsBySpellSelectWay(Creature& chooser, int way, int range);

/// The first of them, or null.
Creature* getSpellCastTarget(Creature& chooser, int way, int range);

/// Orders units by how far along the lane they were last computed to be from `chooser`.
void sortTargetsByNearestX(const Creature& chooser, UnitList& units);

}  // namespace pelor::sim
