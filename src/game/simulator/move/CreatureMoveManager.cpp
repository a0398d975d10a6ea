/*
 * Adds announcements to the basic mover: the clients get the moves and the AI gets events. Active
 * moves run through `movePos` and end in `moveArrivedCB`. Knockback and charge stop such a move,
 * send their own message and share `startPassiveMove`, which binds the unit until
 * `endPassiveMove`. A teleport only places the unit and reports a stop.
 */
#include "game/simulator/move/CreatureMoveManager.h"

#include "game/rpc/LocalServerAPI.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace AIEnums;

constexpr int knockbackSpeed = 6000;
constexpr int knockbackRecovery = 400;
constexpr int chargeSpeed = 12000;
constexpr int chargeRecovery = 1;

}  // namespace

CreatureMoveManager::CreatureMoveManager(Creature& owner)
    : MoveBaseManager(owner.CombatMgr(), owner), owner_(owner) {}

int CreatureMoveManager::movePos(Position destination) {
  // A duration of 0 means a refused move or one without speed or distance along the lane, and is
  // not announced.
  const int duration = MoveBaseManager::movePos(destination);
  if (duration > 0) {
    owner_.clients().EntityMovePos(owner_.Id(), destination.x, destination.y);
    broadcast(AIEvent_MoveStart);
  }
  return duration;
}

bool CreatureMoveManager::moveStop() {
  if (!MoveBaseManager::moveStop()) return false;
  if (!owner_.isDead()) {
    owner_.clients().EntityMoveStop(owner_.Id(), lastPosition().x, lastPosition().y);
  }
  return true;
}

bool CreatureMoveManager::moveSpeedUpdated() {
  if (!MoveBaseManager::moveSpeedUpdated()) return false;
  broadcast(AIEvent_UnitMoveSpeedUpdated);
  return true;
}

int CreatureMoveManager::moveSpeed() const {
  return owner_.getPropValue(PropConst::UNIT_PROP_MoveSpeed);
}

void CreatureMoveManager::knockback(int distance, Orientation orientation) {
  // The base version is called by name, so the clients get no stop message besides the knockback.
  // It also brings `lastPosition` up to date if a move was under way.
  MoveBaseManager::moveStop();
  const Position from = lastPosition();
  // Clamping comes before the timing, so a shortened knockback is also shorter in time. A
  // remaining way of 300 takes 300 * 10000 / 6000 = 500 ms, and the unit is bound for 900 ms with
  // the recovery.
  const int x =
      owner_.CombatMgr().clampToScene(shiftedX(from.x, orientation == ORIENTATION_RIGHT, distance));
  const int duration = moveToPosNeedTime(x, knockbackSpeed);
  owner_.clients().EntityKnockback(owner_.Id(), x, from.y, duration);
  startPassiveMove({x, from.y}, wrappingAdd(duration, knockbackRecovery));
}

void CreatureMoveManager::charge(Position destination) {
  MoveBaseManager::moveStop();
  // The time is measured from the last position, so it must be taken before `startPassiveMove`
  // overwrites that with the destination.
  const int duration = moveToPosNeedTime(destination.x, chargeSpeed);
  owner_.clients().EntityCharge(owner_.Id(), destination.x, destination.y, duration);
  startPassiveMove(destination, wrappingAdd(duration, chargeRecovery));
}

void CreatureMoveManager::teleport(Position destination) {
  MoveBaseManager::moveStop();
  owner_.clients().EntityTeleport(owner_.Id(), destination.x, destination.y);
  setPosition(destination);
  broadcast(AIEvent_MoveStoped);
}

bool CreatureMoveManager::isMoveable() const {
  return owner_.isMoveable();
}

void CreatureMoveManager::clearMoveTimer() {
  if (passiveMoves_ > 0) passiveMoves_ = 0;
  MoveBaseManager::clearMoveTimer();
}

void CreatureMoveManager::moveArrivedCB() {
  // The base calls the virtual `moveStop`, so the clients hear of a living unit's stop before the
  // AI does.
  MoveBaseManager::moveArrivedCB();
  broadcast(AIEvent_MoveStoped);
}

void CreatureMoveManager::startPassiveMove(Position destination, int duration) {
  owner_.setActionState(Creature::ActionState_PassiveMove);
  ++passiveMoves_;
  setPosition(destination);
  // The timer of an earlier passive move goes on, and the later of the two ends frees the unit.
  moveTimer_ = owner_.setTimeout(duration, [this] { endPassiveMove(); });
  broadcast(AIEvent_MovePassived);
}

void CreatureMoveManager::endPassiveMove() {
  moveTimer_.reset();
  // With two overlapping passive moves, the first end lowers the count from 2 to 1 and the unit
  // stays bound. The second frees it.
  if (--passiveMoves_ <= 0) owner_.unsetActionState(Creature::ActionState_PassiveMove);
  broadcast(AIEvent_MoveStoped);
}

void CreatureMoveManager::broadcast(AIEventId eventId) {
  owner_.CombatMgr().combatAIEvent({eventId, &owner_});
}

}  // namespace pelor::sim
