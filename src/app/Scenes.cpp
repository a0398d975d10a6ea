/*
 * Fills the static factory slots of the scene, battle and window classes with functions that build
 * layers from the feature folders. Nothing is built while provideScenes runs; an object comes into
 * being when its slot is called.
 */
#include "app/Scenes.h"

#include "game/records/ResourceDB.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combatend/CombatEndLayer.h"
#include "ui/combatend/GuildCombatPane.h"
#include "ui/guide/DramaLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/common/StoryDialogues.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

// Serves two slots, the drama of a fight and the story dialogue, so a change here reaches both.
Ref<DisplayObject> makeDramaLayer(int dramaId, Callback<void()> complete) {
  return make<ui::guide::DramaLayer>(dramaId, std::move(complete));
}

}  // namespace

void provideScenes() {
  CombatScene::dramaLayerFactory = &makeDramaLayer;
  storyDialogueFactory = &makeDramaLayer;
  // The cast to the base makes the lambda's deduced return type Ref<CommonScene>; the lambdas
  // below state theirs instead.
  SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<ui::hall::HallScene>()); };
  CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
    return make<ui::hall::HallUI>(width, height);
  };
  WindowManager::resultScreenFactory = [](const CombatOutcome& outcome) -> Ref<DisplayObject> {
    return make<ui::combatend::CombatEndLayer>(outcome.rs, outcome.rewards, outcome.levelId,
                                               outcome.iVal1);
  };
  SceneManager::guildCombatPaneFactory = [](int guildDungeonId) -> Ref<DisplayObject> {
    return make<ui::combatend::GuildCombatPane>(guildDungeonId);
  };
  // Unlike the hall's overlay, this one is handed the juggler and the scene it belongs to.
  CommonScene::combatUIFactory = [](double width, double height, const Ref<Juggler>& juggler,
                                    const Ref<CommonScene>& scene) -> Ref<CommonSceneUI> {
    return make<ui::combat::CombatUILayer>(width, height, juggler, scene);
  };
}

}  // namespace pelor
