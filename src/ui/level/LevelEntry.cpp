/*
 * Wraps the level, its combat type and the map's argument in an EnterCombatBase request and pops
 * up a FormationLayer built on it, keeping nothing between calls.
 */
#include "ui/level/LevelEntry.h"

#include "game/data/Global.h"
#include "game/model/levels/LevelWindowData.h"
#include "ui/formation/FormationLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::level {

void openFormation(int combatType, int levelId, const Ref<LevelWindowData>& windowData) {
  const auto request = make<EnterCombatBase>(combatType, levelId, Value{}, false, windowData);
  Global::windowMgr()->popUp(make<formation::FormationLayer>(request));
}

}  // namespace pelor::ui::level
