/*
 * Stores fight states by role id and fills gaps on request, sharing its records so that a change
 * made through the result of `stateOf` shows in later calls.
 */
#include "game/model/levels/CarriedStates.h"

#include <algorithm>
#include <utility>

#include "game/data/Global.h"
#include "game/data/PropConst.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"

namespace pelor {

// An empty list leaves a missing map missing; the first present state creates it.
void CarriedStates::merge(const RecordList<RoleDyncDB>& states) {
  for (const auto& state : withoutAbsent(states)) {
    if (!map_) map_.emplace();
    (*map_)[state->RoleId] = state;
  }
}

Ref<RoleDyncDB> CarriedStates::stateOf(int roleId) {
  if (map_ && map_->contains(roleId)) return map_->at(roleId);
  const auto hero = Global::roleMgr()->getRoleById(roleId);
  const auto state = make<RoleDyncDB>();
  state->RoleId = roleId;
  state->HpRate = FullHp;
  // Without a known hero, or with too short a property list, `Mp` keeps its initial value.
  if (hero && std::cmp_greater(hero->PropList.size(), PropConst::UNIT_PROP_MaxMp))
    state->Mp = hero->PropList[PropConst::UNIT_PROP_MaxMp];
  merge({state});
  return state;
}

bool CarriedStates::isAnyHurt() const {
  return map_ && std::ranges::any_of(
                     *map_, [](const auto& entry) { return entry.second->HpRate < FullHp; });
}

}  // namespace pelor
