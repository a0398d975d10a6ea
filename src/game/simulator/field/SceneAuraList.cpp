/*
 * Spreads buffs over units by aura. Adding an aura gives its buff to the units it reaches,
 * bindAuraByUnit does the same for a unit that comes later, and remove takes the buff away again.
 * Every removal, whether by timer, by caster or by cleanup, passes through remove, which keeps
 * timer, totem, list and buffs in step.
 */
#include "game/simulator/field/SceneAuraList.h"

#include "engine/base/Error.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace SpellEnums;

// Source::Aura keeps the buff from ticking on the unit, so its end is left to the aura.
void applyAura(const SceneAura& aura, Creature& unit) {
  if (unit.isReachedBy(aura.Caster, aura.EffectTarget)) {
    unit.BuffMgr().tryAddBuff(aura.BuffId, aura.BuffLv, aura.Caster,
                              ProxyBuffManager::Source::Aura);
  }
}

}  // namespace

void SceneAuraList::addSceneAura(const Ref<SceneAura>& aura) {
  if (aura->EffectTarget < SpellTargetType_Hostile || aura->EffectTarget > SpellTargetType_Caster) {
    throw Error("不应该有对所有人起效的光环:{}", aura->BuffId);
  }
  const SheetBuffData& buff = *SheetBuffData::findByPK(aura->BuffId);
  // An interval of 1000 and 5 times make an aura of 5000 ms. If either is 0 or less, no timer is
  // set and the aura is permanent.
  if (buff.durationTimes > 0 && buff.durationInterval > 0) {
    const auto sceneAuraExpireCB = [this, expired = aura.get()] { remove(expired); };
    aura->DurationTimer = combat_.timer().setTimeout(
        wrappingMultiply(buff.durationInterval, buff.durationTimes), {aura, sceneAuraExpireCB});
  }
  auras_.push_back(aura);
  for (Creature* unit : combat_.units()) applyAura(*aura, *unit);
}

void SceneAuraList::collectPassives(Creature& unit) {
  // A copy of each entry, since a passive buff may replace the very spell that gives it.
  for (Ref<ProxySpellDB> spell : unit.Spells()) {
    const SheetSpellData& row = *spell->Model;
    if (row.UseType != SpellUseType_Passive) continue;
    // Each spell is guarded by itself, so that an error in one does not keep the rest from
    // starting.
    guarded("starting a passive spell", [&] {
      if (row.effectType == SpellEffectTargetType_Aura) {
        addSceneAura(make<SceneAura>(row.effectArg1, spell->Level, unit, row.effectTarget));
      } else if (row.effectType == SpellEffectTargetType_PassiveBuff) {
        unit.BuffMgr().tryAddBuff(row.effectArg1, spell->Level, unit);
      }
    });
  }
}

void SceneAuraList::bindAuraByUnit(Creature& unit) {
  collectPassives(unit);
  // A buff that displaces another can kill, and so shorten the list.
  for (std::size_t i = 0; i < auras_.size(); ++i) {
    // An own reference keeps the aura alive even if applying it shortens the list.
    const Ref<SceneAura> aura = auras_[i];
    applyAura(*aura, unit);
  }
}

void SceneAuraList::removeSceneAuraByCaster(const Creature& caster) {
  // Walks a copy, since remove erases from auras_.
  for (const Ref<SceneAura>& aura : std::vector(auras_)) {
    if (&aura->Caster == &caster && aura->Totem == 0) remove(aura);
  }
}

void SceneAuraList::cleanup() {
  for (const Ref<SceneAura>& aura : std::vector(auras_)) {
    // A set timer is what marks an aura as having a duration.
    if (aura->DurationTimer) remove(aura);
  }
}

// The timer goes first, so that an early removal is not followed by an expiry. The aura leaves the
// list before the buffs go, since removing a buff can kill a unit. Reach is judged now, not as it
// was when the buff was given.
void SceneAuraList::remove(const Ref<SceneAura>& aura) {
  cancelTimer(aura->DurationTimer);
  if (aura->Totem != 0) combat_.totems().removeTotem(aura->Totem);
  std::erase(auras_, aura);

  // The buff goes by its id, whoever else has given it too.
  for (Creature* unit : combat_.units()) {
    if (unit->isReachedBy(aura->Caster, aura->EffectTarget)) {
      unit->BuffMgr().removeBuff(aura->BuffId);
    }
  }
}

}  // namespace pelor::sim
