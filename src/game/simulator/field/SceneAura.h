#pragma once

#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class Creature;

/// A buff that a unit or its totem spreads over a camp, newcomers included, for as long as it
/// lasts.
struct SceneAura : Object {
  SceneAura(int buffId, int buffLevel, Creature& caster, int effectTarget, int totemId = 0)
      : BuffId(buffId),
        BuffLv(buffLevel),
        Caster(caster),
        EffectTarget(effectTarget),
        Totem(totemId) {}

  const int BuffId;
  const int BuffLv;
  Creature& Caster;
  const int EffectTarget;  ///< A `SpellTargetType`, which goes by the real camps.
  const int Totem;         ///< The id of the totem that goes with the aura, or 0.
  Timer DurationTimer;     ///< Empty for a permanent aura.
};

}  // namespace pelor::sim
