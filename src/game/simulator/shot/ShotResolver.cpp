/*
 * Carries a shot from its launch to its last strike. A flying one enters by `addMissle` and comes
 * back through `missleHited`; one that does not fly starts at `spellHited`, and both reach
 * `strike` from there. `strike` has `resolve` hit the units and then apply the caster's own
 * effects and life steal, after which the shot either waits for its next strike or is disposed.
 * While a shot flies or waits, `missiles_` holds a reference to it, so that events and `cleanup`
 * can reach it.
 */
#include "game/simulator/shot/ShotResolver.h"

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "game/data/Enums.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/shot/CastSpellInfo.h"
#include "game/simulator/shot/Damage.h"
#include "game/simulator/shot/EffectArea.h"
#include "game/simulator/shot/Hit.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/spell/SpellEffects.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace SpellEnums;

/// The second argument of `SpellEffectType_HealHpByHealRate`.
enum HealShareMode { HealShare_Always = 0, HealShare_UnlessSelfHit = 1 };

// What one strike did to all its units together, as the caster's own effects need it. Harm of 300
// and healing of 100 leave a total of -200, which counts as harm.
struct StrikeOutcome {
  int total = 0;  // Healing less harm.
  bool hitCaster = false;
};

StrikeOutcome hitAll(const CastSpellInfo& shot, const UnitList& units) {
  ProxyCombatManager& combat = shot.caster.CombatMgr();
  StrikeOutcome outcome;
  std::vector<Ref<DamageDB>> records;
  for (Creature* unit : units) {
    // An untouchable unit is passed over entirely: no damage, no target effects and no record.
    if (unit->hasActionState(Creature::ActionState_God)) continue;
    records.push_back(spellDamage(shot, *unit));
    outcome.total = wrappingAdd(outcome.total, records.back()->damage);
    if (unit == &shot.caster) outcome.hitCaster = true;
    if (unit->realCombatCamp() != shot.casterCamp) combat.enterCombat();
  }
  if (!records.empty()) combat.clients().SpellDamage(records);
  return outcome;
}

void healCaster(Creature& caster, Damage heal) {
  caster.modifyHp(heal.amount, &caster);
  caster.clients().SpellDamage(
      {damageRecord({.casterId = caster.Id(), .targetId = caster.Id(), .damage = heal})});
}

void shareInHealing(Creature& caster, const ProxySpellEffect& effect, StrikeOutcome outcome) {
  const bool applies = effect.EffectArg2 == HealShare_Always ||
                       (effect.EffectArg2 == HealShare_UnlessSelfHit && !outcome.hitCaster);
  // The net total counts, so a strike that harms more than it heals shares nothing. If
  // `EffectArg1` is half of `rateScale`, a total of 200 heals the caster by 100.
  if (applies && outcome.total > 0) {
    healCaster(caster, {roundToInt32(effect.EffectArg1 / rateScale * outcome.total)});
  }
}

/// The effects that are handled here pay no heed to their trigger condition.
void applySelfEffects(const CastSpellInfo& shot, StrikeOutcome outcome) {
  Creature& caster = shot.caster;
  for (const ProxySpellEffect& effect : shot.spell->SelfEffects) {
    switch (effect.EffectId) {
      case SpellEffectType_Rebirth:
      case SpellEffectType_Polymorph:
        break;  // These wait for the caster's death.
      case SpellEffectType_Suicide:
        caster.justDead();  // Again: a polymorph has saved it from the first.
        break;
      case SpellEffectType_HealHpByHealRate:
        shareInHealing(caster, effect, outcome);
        break;
      default:
        // An earlier effect may have ended the fight. This leaves only the switch, so the effects
        // after it are still looked at.
        if (caster.CombatMgr().isCombatEnd()) break;
        doSpellEffect(caster, caster, effect, shot.aim, shot.spell->Level);
    }
  }
}

void stealLife(Creature& caster, const ProxySpellDB& spell, int harm) {
  const ProxySpellEffect* own = spell.getSelfEffect(SpellEffectType_SuckHpByDamageRate);
  // The spell's own rate and the one from the caster's buffs add up, so either is enough to steal
  // life.
  const int rate =
      wrappingAdd(own ? own->EffectArg1 : 0,
                  caster.BuffMgr().getSuckBloodRate(spell.Model->DamageType, spell.Model->UseType));
  if (rate <= 0) return;
  // `harm` is below 0, where `floor` rounds away from 0, so a fraction favours the caster: a tenth
  // of -15 is -1.5, which becomes -2 and heals 2.
  healCaster(caster, {toInt32(-std::floor(rate / rateScale * harm)), Enums::DamageFlag_SuckBlood});
}

}  // namespace

int ShotResolver::addMissle(CastSpellInfo& shot) {
  if (!shot.aim.target && !shot.aim.castPos) {
    traceFault("a missile of spell {} has nowhere to fly", shot.spell->Id.value());
    return 0;
  }
  // The caller's own reference ends with its call, so this entry holds on to the shot during the
  // flight.
  missiles_[shot.serial] = &shot;
  return shot.fly();
}

void ShotResolver::missleHited(CastSpellInfo& shot) {
  missiles_.erase(shot.serial);
  spellHited(shot);
}

void ShotResolver::spellHited(CastSpellInfo& shot) {
  // A repeated strike passes through here too, so the delay adds to the interval: with an interval
  // of 500 and a delay of 200, strikes are 700 apart.
  if (const int delay = shot.spell->Model->HitedDelay; delay > 0) {
    wait(shot, delay, &ShotResolver::strike);
  } else {
    strike(shot);
  }
}

void ShotResolver::sendAIEvent(const AIEvent& event) {
  for (const auto& [serial, shot] : missiles_) shot->sendAIEvent(event);
}

void ShotResolver::cleanup() {
  // The map is emptied before the loop starts, so a `dispose` that comes back to this object
  // cannot disturb the iteration.
  for (const auto& [serial, shot] : std::exchange(missiles_, {})) shot->dispose();
}

void ShotResolver::strike(CastSpellInfo& shot) {
  // A shot that has neither flown nor waited has no entry, and then this does nothing.
  missiles_.erase(shot.serial);
  shot.delayTimer.reset();

  // A fault in the sheets costs this shot, but the cast still comes to its end.
  bool strikesAgain = false;
  guarded("resolving a shot", [&] { strikesAgain = resolve(shot); });
  if (strikesAgain) {
    wait(shot, shot.spell->Model->effectInterval, &ShotResolver::spellHited);
  } else {
    shot.dispose();
  }
}

bool ShotResolver::resolve(CastSpellInfo& shot) {
  const ProxySpellDB& spell = *shot.spell;
  const std::optional<UnitList> units = getSpellEffectTargets(shot);
  // When a repeated hit finds no next unit, nothing is struck, but the caster's own effects still
  // run before the shot ends.
  const StrikeOutcome outcome = units ? hitAll(shot, *units) : StrikeOutcome();

  // The caster dies only after its hits have landed. If it is then dead, its other effects, the
  // life steal and further strikes all fall away.
  if (spell.getSelfEffect(SpellEffectType_Suicide)) shot.caster.justDead();
  if (shot.caster.isDead()) return false;

  applySelfEffects(shot, outcome);
  if (outcome.total < 0) stealLife(shot.caster, spell, outcome.total);
  // The counter already includes this strike: with 3 effect times it reads 1, 2 and 3, so the
  // third strike is the last. A value of 0 or 1 gives one strike.
  return units && !combat_.isCombatEnd() && ++shot.effectTimes < spell.Model->effectTimes;
}

void ShotResolver::wait(CastSpellInfo& shot, int delay,
                        void (ShotResolver::*then)(CastSpellInfo&)) {
  shot.delayTimer =
      combat_.timer().setTimeout(delay, {&shot, [this, then, &shot] { (this->*then)(shot); }});
  // Puts the shot back under its old serial, so it keeps its place in the firing order while it
  // waits.
  missiles_[shot.serial] = &shot;
}

}  // namespace pelor::sim
