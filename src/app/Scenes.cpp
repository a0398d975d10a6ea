#include "app/Scenes.h"

#include "ui/hall/HallScene.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {

void provideScenes() {
  SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<ui::hall::HallScene>()); };
}

}  // namespace pelor
