/*
 * Turns one effect of a spell into calls on the receiving unit: its casting, movement, buffs,
 * summons or MP. Immunity and the trigger condition are checked first, then the effect id picks
 * the action; effects that need positions or several steps go through helpers of their own.
 * Nothing is stored here between calls, since the units and their managers hold all the state.
 */
#include "game/simulator/spell/SpellEffects.h"

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace SpellEnums;

// Only these three are held back by immunity. A buff, a charge, a summon or an MP change still
// takes effect on an immune role.
bool isControlEffect(int effectId) {
  return effectId == SpellEffectType_InterruptCast || effectId == SpellEffectType_Knockback ||
         effectId == SpellEffectType_Teleport;
}

void interruptCast(Creature& unit) {
  // Asks for the running spell instead of using the result of `stopCasting`, which can be false
  // while a cast is still in its last volley. A unit that casts nothing gets no AI event.
  if (!unit.SpellMgr().castingSpell()) return;
  unit.SpellMgr().stopCasting();
  unit.sendAIEvent({AIEnums::AIEvent_OwnerCastingInterrupted});
}

void knockBack(Creature& unit, Creature& caster, int distance) {
  unit.SpellMgr().stopCasting();
  const int casterX = caster.getPosition().x;
  const int unitX = unit.getPosition().x;
  // The push leads away from the caster: with the caster at 300 and the unit at 200 it goes left.
  // At equal x it goes right.
  unit.MoveMgr().knockback(distance, casterX > unitX ? CreatureMoveManager::ORIENTATION_LEFT
                                                     : CreatureMoveManager::ORIENTATION_RIGHT);
}

/// Runs up to the reach of the unit's normal attack.
void chargeAt(Creature& unit, Creature* target) {
  const Ref<ProxySpellDB> attack = unit.NormalSpell();
  if (!target || !attack) {
    traceFault("role {} cannot charge without a target and a normal attack", unit.RoleData().ID);
    return;
  }
  const Position own = unit.getPosition();
  const int targetX = target->getPosition().x;
  // The unit stops on the side of the target where it already stands, and keeps its own y.
  unit.MoveMgr().charge({shiftedX(targetX, own.x >= targetX, attack->AttackDistance), own.y});
}

void pullToCaster(Creature& unit, Creature& caster, int distance, int returnDelay) {
  unit.SpellMgr().stopCasting();
  const Position anchor = caster.getPosition();
  const Position origin = unit.getPosition();
  // The cast is already stopped at this point, even if the unit then stays put because it is near
  // enough or the distance is 0.
  if (distance == 0 || laneDistance(origin, anchor) <= distance) return;
  const int x = shiftedX(anchor.x, anchor.x < origin.x, distance);
  unit.doTeleport({x, anchor.y}, origin, returnDelay);
}

}  // namespace

void doSpellEffect(Creature& receiver, Creature& caster, const ProxySpellEffect& effect,
                   const Aim& aim, int level) {
  if (receiver.RoleData().IsImmune != 0 && isControlEffect(effect.EffectId)) return;
  // The only condition is a killing blow, and no hit is ever marked as one.
  if (effect.EffectTriggerCond != EffectTriggerCond_None) return;

  switch (effect.EffectId) {
    case SpellEffectType_AddBuff:
      receiver.BuffMgr().tryAddBuff(effect.EffectArg1, level, caster);
      break;
    case SpellEffectType_InterruptCast:
      interruptCast(receiver);
      break;
    case SpellEffectType_Knockback:
      knockBack(receiver, caster, effect.EffectArg1);
      break;
    case SpellEffectType_Charge:
      chargeAt(receiver, aim.target);
      // The buff does not depend on the charge: it is added even when `chargeAt` gave up for want
      // of a target.
      if (effect.EffectArg1 > 0) receiver.BuffMgr().tryAddBuff(effect.EffectArg1, level, caster);
      break;
    case SpellEffectType_Summon:
      receiver.CombatMgr().summons().suommon(receiver, aim, effect.EffectArg1, level);
      break;
    case SpellEffectType_Teleport:
      pullToCaster(receiver, caster, effect.EffectArg1, effect.EffectArg2);
      break;
    case SpellEffectType_ModifyMp:
      // The clients get the amount as the effect states it, before the unit's MP changes.
      receiver.clients().RegenMp(receiver.Id(), effect.EffectArg1);
      receiver.modifyMp(effect.EffectArg1);
      break;
    case SpellEffectType_SuckHpByDamageRate:
    case SpellEffectType_Resurrection:
    case SpellEffectType_HealHpByHealRate:
      break;  // The shot applies these itself.
    default:
      throw Error("undefined spell effectId:{}", effect.EffectId);
  }
}

}  // namespace pelor::sim
