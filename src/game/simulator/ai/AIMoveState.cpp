/*
 * Turns a spell's reach into a walking goal. Each run starts afresh from the current positions: a
 * hostile in reach hands control back to the fighting state, otherwise an approach point, held to
 * the scene, becomes the destination.
 */
#include "game/simulator/ai/AIMoveState.h"

#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {

void AIMoveState::execute(const AIEvent& event) {
  ProxyCombatManager& combat = owner_.CombatMgr();
  if (combat.isCombatEnd()) return;
  // Stored before the check below, so that a unit that cannot move yet still has its spell when a
  // later event brings none.
  if (event.spell) moveSpell_ = event.spell;
  if (!owner_.isMoveable()) return;

  const UnitList hostiles =
      combat.getUnitsByCamp(owner_, getHostileCamp(owner_.virtalCombatCamp()));
  if (hostiles.empty()) return;

  const Position own = owner_.getPosition();
  int best = -1;  // Any point below 0 counts as none, and gives way to the next.
  for (Creature* hostile : hostiles) {
    const Position theirs = hostile->getPosition();
    if (moveSpell_->CastDistance >= laneDistance(own, theirs) && combat.isInCombatScene(own.x)) {
      // This leaves the state at once and clears `moveSpell_`, so the loop must not go on.
      ai_.sendAIEvent({AIEnums::AIEvent_OwnerTryUseSpell});
      return;
    }
    const int x = approachPoint(own, *hostile, theirs);
    if (best < 0 || (own.x < theirs.x ? x < best : x > best)) best = x;
  }
  owner_.MoveMgr().movePos({combat.clampToScene(best), own.y});
}

int AIMoveState::approachPoint(Position own, Creature& hostile, Position theirs) const {
  const int reach = moveSpell_->CastDistance;
  const bool isToTheRight = own.x < theirs.x;
  const CreatureMoveManager& theirMove = hostile.MoveMgr();
  // With own.x 100, reach 300 and a hostile standing at 900, the goal is 600. If it were walking
  // away to 1000, the goal would be 700.
  if (!theirMove.isMoving()) return shiftedX(theirs.x, !isToTheRight, reach);

  const int theirGoal = theirMove.getDestPos().x;
  const bool movesAway = (theirs.x < own.x) == (theirGoal < theirs.x);
  if (movesAway) return shiftedX(theirGoal, !isToTheRight, reach);

  // The two share the gap in proportion to their speeds.
  const double ownSpeed = owner_.MoveMgr().moveSpeed();
  // If the hostile at 900 comes closer at speed 300 against an own speed of 100, the gap is 500
  // and the step a quarter of it, 125. The unit gets to 225 while the hostile gets to 525, which
  // is 300 apart.
  const int gap = wrappingSubtract(laneDistance(own, theirs), reach);
  const int step = ceilToInt(gap * (ownSpeed / (theirMove.moveSpeed() + ownSpeed)));
  return shiftedX(own.x, isToTheRight, step);
}

}  // namespace pelor::sim
