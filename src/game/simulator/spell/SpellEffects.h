#pragma once

#include "game/simulator/spell/Aim.h"

namespace pelor::sim {

struct ProxySpellEffect;

/// Applies one effect of a spell of `level` to `receiver`. `aim` is the shot's for a self effect,
/// and empty for a target effect.
///
/// Throws `Error` for an unknown effect, and for rebirth, suicide and polymorph, which belong to
/// the caster's death and are never passed here.
void doSpellEffect(Creature& receiver, Creature& caster, const ProxySpellEffect& effect,
                   const Aim& aim, int level);

}  // namespace pelor::sim
