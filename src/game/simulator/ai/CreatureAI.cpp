/*
 * Routes each event by the state the unit is in: waiting, moving or fighting. Fighting turns to
 * moving when a spell is out of reach, and moving turns back when a hostile comes in reach or the
 * choice of spell should be made again. The end of combat or the unit's own death sends either of
 * them back to waiting. States send events from within their own `execute`, so one call may pass
 * through several states before it returns.
 */
#include "game/simulator/ai/CreatureAI.h"

#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {

using namespace AIEnums;

CreatureAI::CreatureAI(Creature& owner)
    : owner_(owner), hungUp_(*this, owner), moving_(*this, owner), fighting_(*this, owner) {}

void CreatureAI::start() {
  if (owner_.CombatMgr().isEnterCombat()) enterState(fighting_, {});
}

void CreatureAI::sendAIEvent(const AIEvent& event) {
  // Tested first, so the end of combat or the unit's own death changes nothing for a unit that
  // already waits.
  if (current_ == &hungUp_) {
    handleWhileHungUp(event);
  } else if (event.eventId == AIEvent_CombatEnd ||
             (event.eventId == AIEvent_UnitDead && isOwn(event))) {
    enterState(hungUp_, event);
  } else if (current_ == &moving_) {
    handleWhileMoving(event);
  } else {
    handleWhileFighting(event);
  }
}

void CreatureAI::handleWhileHungUp(const AIEvent& event) {
  const ProxyCombatManager& combat = owner_.CombatMgr();
  switch (event.eventId) {
    case AIEvent_CombatStart:
      // A right-camp unit that does not advance on its own stays here until `AIEvent_EnterCombat`.
      if (owner_.realCombatCamp() == Camp_Left || combat.isCombatStartAIMove()) {
        enterState(fighting_, event);
      }
      break;
    case AIEvent_EnterCombat:
      enterState(fighting_, event);
      break;
    case AIEvent_UnitReborth:
      if (isOwn(event) && combat.isCombating()) enterState(fighting_, event);
      break;
    default:
      break;
  }
}

void CreatureAI::handleWhileMoving(const AIEvent& event) {
  switch (event.eventId) {
    case AIEvent_MovePassived:
    case AIEvent_ActionStateUpdated:
    case AIEvent_UnitMoveSpeedUpdated:
    case AIEvent_SpellChanged:
      // These can change whether the unit may walk, how fast, or from where, so the goal is worked
      // out again.
      moving_.execute(event);
      break;
    case AIEvent_MoveStart:
    case AIEvent_MoveStoped:
      if (isOwn(event)) {
        enterState(fighting_, event);
      } else if (isHostile(event)) {
        // The goal depends on where a hostile is heading, so its starts and stops matter here;
        // those of the unit's own camp do not.
        moving_.execute(event);
      }
      break;
    case AIEvent_OwnerTryUseSpell:
    case AIEvent_UnitReborth:
    case AIEvent_OwnerCooldownOver:
      enterState(fighting_, event);
      break;
    default:
      break;
  }
}

void CreatureAI::handleWhileFighting(const AIEvent& event) {
  switch (event.eventId) {
    case AIEvent_OwnerAttackTooFar:
      enterState(moving_, event);
      break;
    case AIEvent_OwnerCooldownOver:
    case AIEvent_OwnerCastSpellSuccess:
    case AIEvent_OwnerCastingInterrupted:
    case AIEvent_ActionStateUpdated:
    case AIEvent_UnitReborth:
    case AIEvent_MpMax:
    case AIEvent_SpellChanged:
      fighting_.execute(event);
      break;
    case AIEvent_MoveStoped:
      if (isOwn(event) || isHostile(event)) fighting_.execute(event);
      break;
    case AIEvent_UnitDead:
      // The unit's own death never gets here, because `sendAIEvent` has already dealt with it.
      fighting_.receiveEvent(event);
      break;
    default:
      break;
  }
}

void CreatureAI::enterState(AIStateBase& state, const AIEvent& event) {
  // Leaving the moving state drops its spell, so the event that enters it must carry one.
  current_->leave();
  current_ = &state;
  // This comes last because it may enter yet another state; `current_` can differ from `state`
  // afterwards.
  state.execute(event);
}

bool CreatureAI::isHostile(const AIEvent& event) const {
  return event.owner && event.owner->realCombatCamp() != owner_.realCombatCamp();
}

}  // namespace pelor::sim
