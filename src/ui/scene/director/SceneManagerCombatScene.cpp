// What the director shows of a fight: the loading cover and the battle scene.

#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {

void SceneManager::showCover(int /*type*/, double /*startTime*/) {}

void SceneManager::removeCover() {}

bool SceneManager::hasCover() {
  return false;
}

Ref<CommonScene> SceneManager::makeBattleScene(int sceneType) {
  return make<CombatScene>(sceneType);
}

}  // namespace pelor
