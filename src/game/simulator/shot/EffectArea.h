#pragma once

#include <optional>

#include "game/simulator/core/Measures.h"

namespace pelor::sim {

class CastSpellInfo;

/// The units that a shot strikes, in order. A totem spell strikes none, and places its totem here.
///
/// Gives nothing, as opposed to an empty list, when a repeated hit finds no next unit. Throws
/// `Error` for an unknown area, and for one that lacks the target that it needs.
std::optional<UnitList> getSpellEffectTargets(CastSpellInfo& shot);

}  // namespace pelor::sim
