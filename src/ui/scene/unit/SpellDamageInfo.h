#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/data/Row.h"

namespace pelor {

struct SheetSpellData;
class UnitData;

/// One damage or heal to show: the data of `GameEvent::SPELLDAMAGE`.
class SpellDamageInfo : public Object {
 public:
  /// Whether `dmgFlag` shares a bit with `mask` (`Enums::DamageFlag_*`).
  bool getDamageFlag(int mask) const { return (dmgFlag & mask) != 0; }

  /// Empty for buff damage, or a spell that the sheet lacks.
  Row<SheetSpellData> spellInfo;
  /// Negative for damage, positive for healing.
  int damage = 0;
  int dmgFlag = 0;
  /// Of the unit that takes it.
  int combatCamp = 0;
  /// The unit that takes it.
  Ref<UnitData> role;
  /// 0 for spell damage.
  int buffId = 0;
  /// The caster, if it is on the field.
  Ref<UnitData> unit;
  /// It carries the killing blow (`Enums::DamageFlag_Dead`).
  bool deathDamage = false;
  /// The last part of a damage that was split.
  bool lastDamage = false;
};

}  // namespace pelor
