/*
 * Works out what one hit or tick does to a target, as a signed amount: negative harms, positive
 * heals. `calcDamage` first asks for immunity, then rolls for a miss and a critical hit, and
 * multiplies strength by the total rate. Harm is then reduced by defense, reflected and absorbed
 * by shields, in this order. The random draws come from the combat's shared source, so their
 * number and order matter as much as the arithmetic.
 */
#include "game/simulator/shot/Damage.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/Formula.h"
#include "game/rules/GameEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

// Every expression here is in the server's order. Rearranging one changes its last bit, and with it
// sooner or later a hit point.

namespace pelor::sim {
namespace {

using namespace AuraEnums;
using namespace PropConst;

constexpr int certain = 100;  // Chances are in percent.
constexpr double missChancePerLevel = 2;
constexpr double criticalBonus = 0.5;
constexpr double defenseWeight = 0.05;

int rollPercent(const Creature& unit) {
  return unit.CombatMgr().randomUtil().rand_int(certain);
}

double buffRate(const Creature& unit, int effectId) {
  return unit.BuffMgr().getValueByEffectId(effectId) / rateScale;
}

bool isMagic(const DamageSource& source) {
  return source.damageType == GameEnums::DamageType_Magic;
}

// Each rating is weighed against the level of the other side. Other spells go by level alone:
// `HitLevel` 10 against a target of level 13 gives 100 - 3 * 2 = 94, and a `HitLevel` of 0 or less
// always hits.
double hitChance(const Creature& caster, const Creature& target, const ProxySpellDB& spell) {
  if (spell.isNormalAttack()) {
    return certain +
           (Formula::hitRatingToRate(caster.getPropValue(UNIT_PROP_HitRating), target.Level()) -
            Formula::missRatingToRate(target.getPropValue(UNIT_PROP_MissRating), caster.Level()));
  }
  if (spell.HitLevel <= 0) return certain;
  return certain - (static_cast<double>(target.Level()) - spell.HitLevel) * missChancePerLevel;
}

/// Draws even when the hit is certain.
bool rollMiss(const Creature& caster, const Creature& target, const ProxySpellDB& spell) {
  return rollPercent(caster) >= hitChance(caster, target, spell);
}

bool rollCritical(const Creature& caster, const Creature& target, bool harms) {
  // Returns without a draw. Rolling first would shift the later draws.
  if (harms && caster.BuffMgr().hasEffectId(AuraEffectType_DamageSpellMustCirt)) return true;
  const double chance =
      Formula::citrRatingToRate(caster.getPropValue(UNIT_PROP_CritRating), target.Level());
  // Only harm is resisted. With a chance of 30 and a resistance of 10, rolls below 20 are
  // critical, while a heal would keep the full 30.
  const double resistance = harms ? Formula::resistRatingToRate(
                                        target.getPropValue(UNIT_PROP_ResistRating), caster.Level())
                                  : 0;
  return rollPercent(caster) < chance - resistance;
}

double strength(const Creature& caster, const DamageSource& source) {
  double attack =
      caster.getPropValue(isMagic(source) ? UNIT_PROP_MagicAttack : UNIT_PROP_PhysicalAttack);
  // The factor scales the attack only, not the base. An attack of 200 at half the factor and a
  // base of -50 give 150. Without a spell the whole attack counts.
  if (source.spell) attack *= source.spell->Model->dmgFactor / rateScale;
  return attack + std::abs(static_cast<double>(source.base));
}

// The rates are added up, not multiplied: 1, a critical 0.5, the caster's 0.2 and the target's
// -0.1 make 1.6. A base of 0 takes the damage rates, but not `bonusRate`.
double totalRate(const Creature& caster, const Creature& target, const DamageSource& source,
                 bool isCritical) {
  double rate = source.rate;
  if (isCritical) {
    rate += criticalBonus;
    rate += buffRate(caster, AuraEffectType_CritDamageRate);
  }
  const bool heals = source.base > 0;
  rate += buffRate(caster, heals ? AuraEffectType_HealRate : AuraEffectType_DamageRate);
  rate += buffRate(target, heals ? AuraEffectType_BeHealRate : AuraEffectType_BeDamageRate);
  if (source.base < 0) rate += source.bonusRate;
  return rate;
}

// Defense has diminishing returns: a property of 400 weighs 20, which against a caster of level 19
// is 20 / (20 + 20), or half the harm. For defense above 0 the share stays below 1.
double shareDefended(const Creature& caster, const Creature& target, const DamageSource& source) {
  const double defense =
      defenseWeight *
      target.getPropValue(isMagic(source) ? UNIT_PROP_MagicDefense : UNIT_PROP_PhysicalDefense);
  return defense / (caster.Level() + 1.0 + defense);
}

/// The target still takes the whole of `harm`.
void reflect(Creature& caster, Creature& target, double harm) {
  std::vector<Ref<DamageDB>> records;
  for (const auto& buff : target.BuffMgr().getBuffsByEffectId(AuraEffectType_BounceDamage)) {
    // Each buff reflects a share of the full harm until its pool is used up. With a share of 30
    // and a pool of 50, the first hit returns 30 and leaves 20. The next returns only 20 and
    // removes the buff.
    int back = ceilToInt(harm * buff->BounceDamageRate / rateScale);
    if (back >= buff->BounceDamageVal) {
      back = buff->BounceDamageVal;
      target.BuffMgr().removeBuff(buff->Id);
    } else {
      buff->BounceDamageVal = wrappingSubtract(buff->BounceDamageVal, back);
    }
    const int change = wrappingSubtract(0, back);
    records.push_back(
        damageRecord({.casterId = target.Id(), .targetId = caster.Id(), .damage = {change}}));
    // Changes the hit points directly instead of calling `calcDamage`, so the caster's own
    // reflection does not answer and the two cannot bounce harm back and forth.
    caster.modifyHp(change, &target);
  }
  if (!records.empty()) target.clients().SpellDamage(records);
}

/// Takes from `harm` what the shields hold. True if they have taken all of it.
bool absorb(Creature& target, int damageType, double& harm) {
  for (const auto& shield : target.BuffMgr().getBuffsByEffectId(AuraEffectType_AbsorbDamage)) {
    const int guards = shield->AbsorbDamageType;
    if (guards != GameEnums::DamageType_All && guards != damageType) continue;

    // Shields are used up one after the other. Harm of 70.5 empties a shield of 50, and the
    // remaining 20.5 costs the next one 21 points, since a started point counts whole. A shield
    // that matches the harm exactly is removed and still stops all of it.
    if (harm >= shield->AbsorbDamageVal) {
      harm -= std::exchange(shield->AbsorbDamageVal, 0);
    } else {
      shield->AbsorbDamageVal = toInt32(shield->AbsorbDamageVal - std::ceil(harm));
      harm = 0;
    }
    if (shield->AbsorbDamageVal <= 0) target.BuffMgr().removeBuff(shield->Id);
    if (harm == 0) return true;
  }
  return false;
}

}  // namespace

Damage calcDamage(Creature& caster, Creature& target, const DamageSource& source) {
  const bool harms = source.base < 0;
  if (harms) {
    // Immunity is checked before any roll, so an immune target uses up no random number. It also
    // stops ticks, which cannot miss.
    const int immunity = target.BuffMgr().getImmuneFlagByDmgType(source.damageType);
    if (immunity != Enums::DamageFlag_Default) return {0, immunity};
    if (source.spell && rollMiss(caster, target, *source.spell)) return {0, Enums::DamageFlag_Miss};
  }

  const bool isCritical = source.spell && rollCritical(caster, target, harms);
  const int flags = isCritical ? Enums::DamageFlag_Crit : Enums::DamageFlag_Default;
  double value = strength(caster, source) * totalRate(caster, target, source, isCritical);
  // A heal gives at least 1 point, however small the value.
  if (source.base > 0) return {std::max(floorToInt(value), 1), flags};
  // A tick whose pool has run dry has a base of 0, and heals by the caster's attack.
  if (source.base == 0) return {floorToInt(value), flags};

  value *= 1 - shareDefended(caster, target, source);
  // Runs after defense but before the shields, so even a fully shielded target reflects. Ticks
  // have no spell and are not reflected.
  if (source.spell && caster.isAssaultable()) reflect(caster, target, value);
  // The absorb flag is set only if nothing is left. Partly absorbed harm keeps its plain or
  // critical flag.
  if (absorb(target, source.damageType, value)) return {0, flags | Enums::DamageFlag_Absorb};
  // Harm is rounded down but costs at least 1 point: 7.9 becomes -7, and 0.4 becomes -1.
  return {std::min(wrappingSubtract(0, floorToInt(value)), -1), flags};
}

// The amount keeps its sign, so harm is negative in the record too.
Ref<DamageDB> damageRecord(const DamageFields& fields) {
  const auto record = make<DamageDB>();
  record->casterId = fields.casterId;
  record->targetId = fields.targetId;
  record->spellId = fields.spellId;
  record->buffId = fields.buffId;
  record->damage = fields.damage.amount;
  record->flag = fields.damage.flags;
  return record;
}

}  // namespace pelor::sim
