#pragma once

#include <vector>

#include "game/data/sheets/SheetSpellData.h"
#include "game/records/SpellDB.h"

namespace pelor::sim {

/// One effect of a spell, with its arguments scaled to the spell's level.
struct ProxySpellEffect {
  int EffectId = 0;  ///< A `SpellEffectType`.
  int EffectArg1 = 0;
  int EffectArg2 = 0;
  int EffectTriggerCond = 0;
};

/// A spell as one unit has it: the row's values at the unit's spell level.
class ProxySpellDB : public SpellDB {
 public:
  /// Throws `Error` if the spell is not in the sheet.
  ProxySpellDB(int spellId, int level);

  bool isNormalAttack() const;
  bool isUltimate() const;
  /// One of the spells that `adjustChargeSpellCastDistance` spreads out.
  bool isChargeSpell() const;

  /// Null if it has none of that id.
  const ProxySpellEffect* getSelfEffect(int effectId) const;
  void addDistance(int distance);

  int CDTime = 0;          ///< The length of the cooldown, as buffs have changed it.
  int CastDistance = 0;    ///< How near a hostile unit must be before the AI casts.
  int AttackDistance = 0;  ///< The reach within which targets are picked.
  int Damage = 0;          ///< Below 0 it harms, above 0 it heals.
  int HitLevel = 0;
  bool InPause = false;  ///< Its cast time is keeping up the skill pause.

  std::vector<ProxySpellEffect> TargetEffects;
  std::vector<ProxySpellEffect> SelfEffects;
};

}  // namespace pelor::sim
