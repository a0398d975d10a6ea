// What the director shows of a fight: the loading cover and the battle scene.

#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {

void SceneManager::showCover(int type, double startTime) {
  CombatLoading::add(type, startTime);
}

void SceneManager::removeCover() {
  CombatLoading::remove();
}

bool SceneManager::hasCover() {
  return CombatLoading::loading() != nullptr;
}

Ref<CommonScene> SceneManager::makeBattleScene(int sceneType) {
  return make<CombatScene>(sceneType);
}

}  // namespace pelor
