#pragma once

#include <vector>

#include "game/simulator/field/SceneAura.h"

namespace pelor::sim {

class ProxyCombatManager;

/// The auras of a fight, in the order of their addition.
///
/// Permanent auras stay listed from wave to wave, and every wave adds its own copies.
class SceneAuraList {
 public:
  explicit SceneAuraList(ProxyCombatManager& combat) : combat_(combat) {}

  /// Lists the aura and applies it to every unit. Throws `Error` if its buff is not in the sheet,
  /// or if it is aimed at everyone.
  void addSceneAura(const Ref<SceneAura>& aura);

  /// Starts the auras and the buffs of the unit's passive spells.
  void collectPassives(Creature& unit);
  /// For a unit that joins in mid-wave: collects its passives, then applies every aura to it.
  void bindAuraByUnit(Creature& unit);

  /// Totem auras outlive their caster.
  void removeSceneAuraByCaster(const Creature& caster);
  /// Removes the auras that have a duration.
  void cleanup();

 private:
  void remove(const Ref<SceneAura>& aura);

  ProxyCombatManager& combat_;
  std::vector<Ref<SceneAura>> auras_;
};

}  // namespace pelor::sim
