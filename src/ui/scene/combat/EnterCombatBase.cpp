/*
 * Holds one request for a fight: the configuration type is worked out once from the kind and the
 * defence flag, and the getters fall back to neutral values when there is no argument or
 * mercenary.
 */
#include "ui/scene/combat/EnterCombatBase.h"

#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Role.h"
#include "ui/scene/combat/FormationDate.h"

namespace pelor {

EnterCombatBase::EnterCombatBase(int combatType, int level, Value arg, bool isDefend,
                                 Value windowArg)
    : combatType_(combatType),
      configType_(NormalLevelManager::getCombatConfigType(combatType, isDefend)),
      level_(level),
      arg_(std::move(arg)),
      windowArg_(std::move(windowArg)) {}

EnterCombatBase::~EnterCombatBase() = default;

int EnterCombatBase::intArg() const {
  // A record or a vector in the argument also gives 0, so a caller cannot tell a missing argument
  // from a stored 0.
  return arg_.tryAs<int>().value_or(0);
}

void EnterCombatBase::getStartCombatCallback(int result) const {
  // A copy: the call may set a new callback, or let go of this request.
  const auto callback = startCombatCallback_;
  if (callback) callback(result);
}

EntityId EnterCombatBase::playerId() const {
  return formationdate ? formationdate->playerId() : EntityId::Empty;
}

int EnterCombatBase::roleId() const {
  return formationdate ? formationdate->roleId() : 0;
}

}  // namespace pelor
