#include "game/simulator/shot/MissleTarget.h"

#include <algorithm>

#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/shot/CastSpellInfo.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {

void MissleTarget::refresh() {
  cancelTimer(hitTimer_);
  const Position missile = shot_.MoveMgr().calcPosition();
  const Position unit = unit_.getPosition();
  const int hitTime = unit_.MoveMgr().isMoving() ? timeToMovingUnit(missile, unit)
                                                 : timeToStandingUnit(missile, unit);
  if (hitTime <= 0) return;

  // The hit destroys this prediction, so the call must not refer to it.
  hitTimer_ = unit_.CombatMgr().timer().setTimeout(
      hitTime, {&shot_, [&shot = shot_, &unit = unit_] { shot.missleHited(unit); }});
}

int MissleTarget::timeToMovingUnit(Position missile, Position unit) const {
  const int missileSpeed = shot_.MoveMgr().moveSpeed();
  const double unitSpeed = unit_.MoveMgr().moveSpeed();
  const bool missileGoesLeft = shot_.destPos().x < missile.x;
  const bool unitGoesLeft = unit_.MoveMgr().getDestPos().x < unit.x;

  // A slower unit that goes the same way is hit even if it is behind the missile.
  const bool sameWay = missileGoesLeft == unitGoesLeft;
  const bool isBehind = missileGoesLeft ? unit.x > missile.x : unit.x < missile.x;
  if (sameWay ? unitSpeed >= missileSpeed : isBehind) return 0;

  const double closingSpeed = sameWay ? missileSpeed - unitSpeed : missileSpeed + unitSpeed;
  const int hitTime = MoveBaseManager::getMoveTime(laneDistance(missile, unit), closingSpeed);
  const int wholeFlight = shot_.MoveMgr().moveToPosNeedTime(shot_.destPos().x, missileSpeed);
  return hitTime > wholeFlight ? 0 : hitTime;
}

int MissleTarget::timeToStandingUnit(Position missile, Position unit) const {
  const int goal = shot_.destPos().x;
  if (unit.x < std::min(missile.x, goal) || unit.x > std::max(missile.x, goal)) return 0;
  // This counts from the launch point, however far the missile has come.
  return shot_.MoveMgr().moveToPosNeedTime(unit.x, shot_.MoveMgr().moveSpeed());
}

}  // namespace pelor::sim
