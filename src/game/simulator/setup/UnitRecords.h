#pragma once

#include "engine/base/Ref.h"
#include "game/records/CombatRole.h"

namespace pelor::sim {

class Creature;

/// The record by which a unit enters the battle scene.
Ref<CombatRole> entityEnter(const Creature& unit);

}  // namespace pelor::sim
