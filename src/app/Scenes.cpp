#include "app/Scenes.h"

#include "ui/combatend/GuildCombatPane.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {

void provideScenes() {
  SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<ui::hall::HallScene>()); };
  CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
    return make<ui::hall::HallUI>(width, height);
  };
  SceneManager::guildCombatPaneFactory = [](int guildDungeonId) -> Ref<DisplayObject> {
    return make<ui::combatend::GuildCombatPane>(guildDungeonId);
  };
}

}  // namespace pelor
