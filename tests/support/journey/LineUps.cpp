/*
 * Reads a line-up window and the player's saved teams, and empties the window by tapping. Both
 * readers return sorted role ids, so their results compare directly whatever the slot order, and
 * the clearing loop uses the first to tell when nobody is left.
 */
#include "tests/support/journey/LineUps.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/FormationRoleSprite.h"
#include "ui/formation/RoelMovieClip.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/combat/FormationDate.h"

namespace pelor::test {

std::vector<int> standing(const ui::formation::FormationLayer& lineUp) {
  std::vector<int> ids;
  for (const auto& slot : lineUp.slots()) {
    if (slot) ids.push_back(slot->roleId());
  }
  std::ranges::sort(ids);
  return ids;
}

std::vector<int> savedFor(const ui::formation::FormationLayer& lineUp) {
  const auto& teams = Global::dataMgr()->player()->CombatConfig;
  const int type = lineUp.combatBase()->configType();
  // The window's kind is an index into the saved teams; one out of range or without a team gives
  // an empty list.
  if (type < 0 || type >= std::ssize(teams) || !teams[type]) return {};
  std::vector<int> ids(teams[type]->EnabledRoles.begin(), teams[type]->EnabledRoles.end());
  // Zeros name no hero: a saved 0, 12, 5 gives 5, 12.
  std::erase(ids, 0);
  std::ranges::sort(ids);
  return ids;
}

void clearLineUp(ClientJourney& journey, const ui::formation::FormationLayer& lineUp) {
  const auto& figures = lineUp.roleSprite()->figures();
  // At most one tap per slot, so a figure that stays put cannot keep this looping.
  for (std::size_t tries = 0; tries < lineUp.slots().size() && !standing(lineUp).empty(); ++tries) {
    // A figure takes a tap once it has landed.
    journey.waitUntil([&] { return !lineUp.roleSprite()->isPending(); });
    journey.wait(1);
    if (figures.empty()) return;
    journey.stage.tap(figures.front()->globalBounds().center());
  }
  // The loop waits only before a tap, so the last one is waited for here.
  journey.waitUntil([&] { return !lineUp.roleSprite()->isPending(); });
  journey.wait(0.5);
}

}  // namespace pelor::test
