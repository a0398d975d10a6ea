/*
 * Settles what one shot does to one unit and gives back the record of it. `spellDamage` first lets
 * `hitLivingUnit` change HP and MP, and only then applies the target effects, because the flags of
 * the hit and the unit's survival decide which of them still work. The amount comes from
 * `calcDamage`, for which this code prepares the rate and the bonus. A dead unit takes no damage
 * but can still get effects, which is how a resurrection reaches it.
 */
#include "game/simulator/shot/Hit.h"

#include "game/data/Enums.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/shot/CastSpellInfo.h"
#include "game/simulator/shot/Damage.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/spell/SpellEffects.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

/// The MP that a unit would gain from losing all its HP.
constexpr double mpPerLife = 500;

/// Of this spell's repeated hits, only the first has target effects.
constexpr int spellWithEffectsOnce = 3010;

// A bound belongs to the step below it: at exactly 0.5 of its HP the target adds 0.8, for a rate
// of 1.8, and just above that 0.5.
double bonusAgainstWounded(double hpRate) {
  if (hpRate <= 0.3) return 1;
  if (hpRate <= 0.5) return 0.8;
  if (hpRate <= 0.7) return 0.5;
  if (hpRate <= 0.9) return 0.2;
  return 0;
}

/// The bonus that a spell has in one particular dungeon.
double getSpellDamageAdd(const SheetSpellData& row, const CombatInfo& info) {
  const bool applies =
      info.levelType == row.dmgAddLevelType && info.dungeonId == row.dmgAddDungeonId;
  return applies ? row.dmgAddFactor / rateScale : 0;
}

Damage calcSpellDamage(Creature& caster, Creature& target, const ProxySpellDB& spell) {
  const SheetSpellData& row = *spell.Model;
  const bool punishesWounds = row.damageWay == SpellEnums::DamageWay_HpLowerDamageHigher;
  return calcDamage(caster, target,
                    {.damageType = row.DamageType,
                     .base = spell.Damage,
                     .rate = punishesWounds ? 1 + bonusAgainstWounded(target.getHpRate()) : 1,
                     .bonusRate = getSpellDamageAdd(row, caster.CombatMgr().mCombatInfo()),
                     .spell = &spell});
}

void gainMpFromHarm(Creature& unit, int amount) {
  // Harm is negative, so the minus turns it into a gain, while healing comes out below 0 and is
  // dropped. Losing 200 of 1000 HP gives 100 MP before `getRealAddMp`. The cast to double comes
  // first, so the division keeps its fraction.
  const int gain = roundToInt32(-static_cast<double>(amount) / unit.getMaxHp() * mpPerLife);
  if (gain > 0) unit.modifyMp(unit.CombatMgr().getRealAddMp(gain));
}

Damage hitLivingUnit(Creature& caster, Creature& target, const ProxySpellDB& spell) {
  ProxyBuffManager& buffs = target.BuffMgr();
  // The ice answers before the formula is asked. The -1 is only reported and leaves HP alone,
  // though it still counts in the shot's total.
  if (const auto ice = buffs.getBuffByEffectId(AuraEnums::AuraEffectType_IceDragon_Icebound)) {
    if (spell.Damage >= 0) return {0, Enums::DamageFlag_Immune};
    buffs.deductTimes(*ice);  // The ice stays, even without stacks.
    return {-1, Enums::DamageFlag_Show};
  }
  // Leaving here also spares the formula's random draws and its wear on shields.
  if (spell.Damage == 0) return {};

  const Damage damage = calcSpellDamage(caster, target, spell);
  target.modifyHp(damage.amount, &caster);
  if (damage.amount < 0 && !target.isRealDeath()) gainMpFromHarm(target, damage.amount);
  return damage;
}

void applyTargetEffects(Creature& caster, Creature& target, const ProxySpellDB& spell) {
  // Death and the end of the fight are checked anew for each effect, since an earlier one may have
  // brought them about.
  for (const ProxySpellEffect& effect : spell.TargetEffects) {
    if (effect.EffectId == SpellEnums::SpellEffectType_Resurrection) {
      target.doReborth(effect.EffectArg1);
    } else if (!target.isRealDeath() && !target.CombatMgr().isCombatEnd()) {
      doSpellEffect(target, caster, effect, {}, spell.Level);
    }
  }
}

}  // namespace

Ref<DamageDB> spellDamage(const CastSpellInfo& shot, Creature& target) {
  const ProxySpellDB& spell = *shot.spell;
  const Damage damage = target.isDead() ? Damage() : hitLivingUnit(shot.caster, target, spell);

  const bool landed = (damage.flags & Enums::DamageFlag_NoHited) == 0;
  // `effectTimes` is raised only after a strike is resolved, so it is still 0 during the first
  // one.
  const bool effectsSpent = spell.Id == spellWithEffectsOnce && shot.effectTimes > 0;
  if (landed && !effectsSpent && target.isEffectable()) {
    applyTargetEffects(shot.caster, target, spell);
  }
  return damageRecord({.casterId = shot.caster.Id(),
                       .targetId = target.Id(),
                       .spellId = spell.Id,
                       .damage = damage});
}

}  // namespace pelor::sim
