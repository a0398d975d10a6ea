/*
 * Owns the standing totems by id and tells the clients of single arrivals and removals.
 */
#include "game/simulator/field/TotemList.h"

#include "game/rpc/LocalServerAPI.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/field/ProxyTotem.h"

namespace pelor::sim {

void TotemList::addTotem(int dataId, Creature& caster, int level, int effectTarget) {
  const auto totem = make<ProxyTotem>(dataId, caster, level, effectTarget);
  totems_[totem->Id()] = totem;
  combat_.clients().AddTotem(totem->Id(), totem->DataId(), totem->CombatCamp(), totem->PosX(),
                             totem->PosY());
}

void TotemList::removeTotem(int id) {
  // The totem leaves the map before `dispose`, so nothing that runs during disposal can find it
  // here.
  const auto entry = totems_.extract(id);
  if (!entry) return;
  entry.mapped()->dispose();
  combat_.clients().RemoveTotem(id);
}

void TotemList::cleanup() {
  // Empties the list first, so the loop is unaffected by changes to `totems_` during disposal.
  for (const auto& [id, totem] : std::exchange(totems_, {})) totem->dispose();
}

}  // namespace pelor::sim
