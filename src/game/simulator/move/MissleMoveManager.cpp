/*
 * Flies a shot at a fixed speed and tells it of the arrival once the mover itself has stopped.
 */
#include "game/simulator/move/MissleMoveManager.h"

#include "game/simulator/shot/CastSpellInfo.h"

namespace pelor::sim {

MissleMoveManager::MissleMoveManager(ProxyCombatBase& combat, CastSpellInfo& shot, int speed)
    : MoveBaseManager(combat, shot), shot_(shot), speed_(speed) {}

void MissleMoveManager::moveArrivedCB() {
  MoveBaseManager::moveArrivedCB();
  shot_.moveArrivedCB();
}

}  // namespace pelor::sim
