/*
 * Builds a unit's own version of a spell from its sheet row. Damage, hit level and effect
 * arguments are scaled once, here, to the given level, while the cooldown and the distances start
 * as the row has them. What is not copied is read through `Model`, and later changes such as
 * `addDistance` touch this object and not the row.
 */
#include "game/simulator/spell/ProxySpellDB.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/core/Measures.h"

namespace pelor::sim {
namespace {

constexpr std::array chargeSpellIds{1120, 1420};

}  // namespace

ProxySpellDB::ProxySpellDB(int spellId, int level) {
  Id = spellId;
  Level = level;
  Model = SheetSpellData::findByPK(spellId);
  // Past this check `Model` is not null, and the other methods rely on that without asking again.
  if (!Model) throw Error("未知技能:{}", spellId);

  const SheetSpellData& row = *Model;
  const auto scaled = [level](int base, int growth) { return valueAtLevel(base, growth, level); };
  CDTime = row.cdTime;
  CastDistance = row.CastDistance;
  AttackDistance = row.AttackDistance;
  Damage = scaled(row.basicDmg, row.dmgGrow);
  HitLevel = scaled(row.basicHit, row.hitGrow);

  // An id of 0 or below marks an empty slot, so the lists hold real effects only. The slots are
  // independent: the second may be filled when the first is not.
  if (row.targetEffectId1 > 0) {
    TargetEffects.push_back({row.targetEffectId1,
                             scaled(row.targetEffectArg1_1, row.targetEffectArgGrow1_1),
                             scaled(row.targetEffectArg1_2, row.targetEffectArgGrow1_2)});
  }
  if (row.targetEffectId2 > 0) {
    TargetEffects.push_back({row.targetEffectId2,
                             scaled(row.targetEffectArg2_1, row.targetEffectArgGrow2_1),
                             scaled(row.targetEffectArg2_2, row.targetEffectArgGrow2_2)});
  }
  if (row.selfEffectId > 0) {
    SelfEffects.push_back({row.selfEffectId, scaled(row.selfEffectArg1, row.selfEffectArgGrow1),
                           scaled(row.selfEffectArg2, row.selfEffectArgGrow2),
                           row.selfEffectTriggerCond});
  }
}

bool ProxySpellDB::isNormalAttack() const {
  return Model->UseType == SpellEnums::SpellUseType_Normal;
}

bool ProxySpellDB::isUltimate() const {
  return Model->UseType == SpellEnums::SpellUseType_Use;
}

bool ProxySpellDB::isChargeSpell() const {
  return std::ranges::count(chargeSpellIds, Id) > 0;
}

// The pointer leads into `SelfEffects`, so it holds only as long as that vector is not changed.
const ProxySpellEffect* ProxySpellDB::getSelfEffect(int effectId) const {
  const auto effect = std::ranges::find(SelfEffects, effectId, &ProxySpellEffect::EffectId);
  return effect == SelfEffects.end() ? nullptr : &*effect;
}

// Both distances move together, which keeps the gap between them; a negative `distance` shortens
// both.
void ProxySpellDB::addDistance(int distance) {
  CastDistance = wrappingAdd(CastDistance, distance);
  AttackDistance = wrappingAdd(AttackDistance, distance);
}

}  // namespace pelor::sim
