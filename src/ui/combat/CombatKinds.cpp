/*
 * Reads the running fight's kind from the scene manager afresh on each call.
 */
#include "ui/combat/CombatKinds.h"

#include "game/data/Global.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::ui::combat {

int currentCombatKind() {
  const auto scenes = Global::sceneMgr();
  return scenes ? scenes->sceneType() : 0;
}

}  // namespace pelor::ui::combat
