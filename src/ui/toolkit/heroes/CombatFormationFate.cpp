/*
 * Collects hero ids and draws an icon for each fate group that they complete. A new id marks the
 * data invalid, and the next draw clears the row and builds it again from the whole list.
 */
#include "ui/toolkit/heroes/CombatFormationFate.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "ui/toolkit/heroes/FateIcon.h"

namespace pelor {
namespace {

constexpr double iconSide = 45;
constexpr double iconStep = 50;

}  // namespace

CombatFormationFate::CombatFormationFate(std::string direction)
    : direction_(direction.empty() ? LEFT : std::move(direction)) {}

void CombatFormationFate::pushRoleId(int roleId) {
  if (std::ssize(roleIdList_) >= MaxRoles ||
      std::ranges::find(roleIdList_, roleId) != roleIdList_.end())
    return;
  roleIdList_.push_back(roleId);
  markInvalid(Invalid::Data);
}

void CombatFormationFate::draw() {
  if (!isInvalid(Invalid::Data)) return;
  disposeChildren();
  if (roleIdList_.empty()) return;
  const bool isRight = direction_ == RIGHT;
  const double sign = isRight ? -1 : 1;
  const double offset = isRight ? 1 : 0;
  int shown = 0;
  for (const auto& fate : Global::roleMgr()->getFormationFateGropuIdListByRoleIdList(roleIdList_)) {
    // Skipped before the place is counted, so an incomplete group leaves no gap in the row.
    if (!fate.complete) continue;
    // The left row puts its icons at 0, 50, 100; the right row, with sign -1 and offset 1, at -50,
    // -100, -150.
    addChild({.x = sign * (shown + offset) * iconStep,
              .y = 0,
              .width = iconSide,
              .height = iconSide,
              .touchable = false},
             Res::getImage(fateIconPath(fate.groupId, true)));
    ++shown;
  }
}

}  // namespace pelor
