#pragma once

#include "engine/base/Ref.h"
#include "game/records/DamageDB.h"

namespace pelor::sim {

class Creature;
class ProxySpellDB;

/// What a hit comes to. Below 0 it harms, above 0 it heals.
struct Damage {
  int amount = 0;
  int flags = 0;  ///< Of `Enums::DamageFlag_*`.
};

/// What a hit starts from.
struct DamageSource {
  int damageType = 0;
  int base = 0;  ///< Its sign says whether the hit harms or heals; the caster's attack is added.
  double rate = 1;
  double bonusRate = 0;  ///< For harm only.
  /// Null for a buff's tick, which cannot miss, be critical or be reflected.
  const ProxySpellDB* spell = nullptr;
};

/// The amount formula. It leaves the target's HP to the caller, but is far from pure: it draws for
/// the hit and the critical roll, wears down shields, and reflects harm onto the caster, which may
/// end the wave.
Damage calcDamage(Creature& caster, Creature& target, const DamageSource& source);

/// The fields of a `DamageDB`.
struct DamageFields {
  int casterId = 0;
  int targetId = 0;
  int spellId = 0;
  int buffId = 0;
  Damage damage;
};

Ref<DamageDB> damageRecord(const DamageFields& fields);

}  // namespace pelor::sim
