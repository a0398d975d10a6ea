// What the director shows of a fight: the loading cover and the battle scene.

#include "engine/base/Trace.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {

void SceneManager::showCover(int /*type*/, double /*startTime*/) {}

void SceneManager::removeCover() {}

bool SceneManager::hasCover() {
  return false;
}

Ref<CommonScene> SceneManager::makeBattleScene(int sceneType) {
  trace("There is no battle scene for the fight of kind {}", sceneType);
  return nullptr;
}

}  // namespace pelor
