#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace pelor {

class DamageDB;
class DamageValueRole;

/// The damage tally of one fight: what each registered unit has dealt, and how long the fight has
/// lasted. Units that were not registered (summons, totems, and in most kinds the enemies) count
/// for nothing.
class DamageValueBase : public Object {
 public:
  void setDamageRole(const Ref<DamageValueRole>& role) { damageList_.push_back(role); }
  /// Credits a hit to its caster's entry. Heals, and hits of casters without an entry, count for
  /// nothing.
  void setDamage(const DamageDB& damage);
  /// In the order of registration.
  const std::vector<Ref<DamageValueRole>>& damageList() const { return damageList_; }

  /// Fight time so far, in seconds of the simulation's clock (at the combat speed, and going on
  /// while an ultimate is shown): the waves' times from each start to its stop.
  double combatTimes = 0;
  /// The simulation clock's time at the start of the wave under way.
  double combatStartTimes = 0;

 private:
  std::vector<Ref<DamageValueRole>> damageList_;
};

}  // namespace pelor
