/*
 * Picks the next action of a fighting unit. On an event it tries the unit's spells in list order:
 * one that is ready is cast, or walked for if no hostile is in its reach, and the first success
 * ends the search. If none succeeds and nothing is being cast, the unit closes in for its normal
 * attack. Walking is requested by an event to the AI, which enters the moving state before the
 * call returns.
 */
#include "game/simulator/ai/AICombatState.h"

#include "engine/base/Trace.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"
#include "game/simulator/unit/TargetSelection.h"

namespace pelor::sim {

using namespace AIEnums;
using namespace SpellEnums;

void AICombatState::execute(const AIEvent&) {
  if (owner_.CombatMgr().isCombatEnd() || owner_.isDead() || !owner_.isActionable()) return;

  // Only a normal attack gives way to another spell.
  const ProxySpellDB* casting = owner_.SpellMgr().castingSpell();
  if (casting && !casting->isNormalAttack()) return;

  const Position position = owner_.getPosition();
  for (const Ref<ProxySpellDB>& spell : owner_.Spells()) {
    if (isReady(*spell) && tryUse(spell, position)) return;
  }
  if (!casting && owner_.isMoveable()) closeInForNormalAttack(position);
}

void AICombatState::receiveEvent(const AIEvent& event) {
  ProxySpellManager& spells = owner_.SpellMgr();
  // Shooting at the dead unit stops first, since `execute` gives up while a spell other than a
  // normal attack is being cast.
  if (spells.isShooting() && spells.castTarget() == event.owner) spells.stopCasting();
  execute(event);
}

bool AICombatState::isReady(const ProxySpellDB& spell) const {
  const SheetSpellData& row = *spell.Model;
  const bool isSilenced = owner_.hasActionState(Creature::ActionState_Silenced);
  switch (row.UseType) {
    case SpellUseType_Passive:
      return false;
    case SpellUseType_Normal:
      if (owner_.SpellMgr().castingSpell()) return false;
      break;
    case SpellUseType_Auto:
      if (isSilenced) return false;
      break;
    case SpellUseType_Use:
      if (isSilenced || owner_.Mp() < fullMp) return false;
      // The right camp skips this check, so its ultimates never depend on automatic play.
      if (owner_.realCombatCamp() == Camp_Left && !owner_.CombatMgr().isCombatEscrow()) {
        return false;
      }
      break;
  }
  if (owner_.CooldownMgr().isSpellCoolingdown(row.ID)) return false;
  // A unit whose HP rate is exactly at the threshold may still cast.
  return !(row.AICond == AICastCond_SelfHpLess && owner_.getHpRate() > row.AIArg1 / rateScale);
}

bool AICombatState::tryUse(const Ref<ProxySpellDB>& spell, Position position) {
  // A unit outside the scene has to walk even with a hostile in reach.
  if (!hasHostileInCastDistance(spell->CastDistance, position) ||
      !owner_.CombatMgr().isInCombatScene(position.x)) {
    // A unit that cannot walk gives up this spell only; `execute` goes on to the next.
    if (!owner_.isMoveable()) return false;
    approachFor(spell);
    return true;
  }
  return owner_.SpellMgr().tryCastAtOwnChoice(spell);
}

void AICombatState::closeInForNormalAttack(Position position) {
  const Ref<ProxySpellDB> attack = owner_.NormalSpell();
  if (!attack) {
    traceFault("role {} has no normal attack to close in for", owner_.RoleData().ID);
    return;
  }
  if (!hasHostileInCastDistance(attack->CastDistance, position)) approachFor(attack);
}

void AICombatState::approachFor(const Ref<ProxySpellDB>& spell) {
  ai_.sendAIEvent({.eventId = AIEvent_OwnerAttackTooFar, .spell = spell});
}

bool AICombatState::hasHostileInCastDistance(int distance, Position position) const {
  // A distance of 0 or less needs no hostile nearby.
  if (distance <= 0) return true;
  Creature* nearest = getSpellCastTarget(owner_, SpellSelectTargetWay_NearestHostile, distance);
  return nearest && distance >= laneDistance(nearest->getPosition(), position);
}

}  // namespace pelor::sim
