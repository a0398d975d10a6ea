/*
 * Picks the overlay for a fight by the director's scene type alone, and passes the guild or level
 * id on to the two overlays that need it.
 */
#include "ui/scene/battle/SceneOverlays.h"

#include "game/data/Enums.h"
#include "ui/scene/battle/ArenaCombatVideoUI.h"
#include "ui/scene/battle/BossChallengeUI.h"
#include "ui/scene/battle/GuildCombatUI.h"
#include "ui/scene/battle/LadderteamUI.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {

Ref<DisplayObject> makeSceneOverlay(const SceneManager& director) {
  switch (director.sceneType()) {
    case Enums::SceneType_ArenaVideo:
    case Enums::SceneType_KingCombatVideo:
      return make<ArenaCombatVideoUI>();
    case Enums::SceneType_Ladderteam:
    // Live and replay share a class, which reads the scene type itself to place the sides.
    case Enums::SceneType_LadderVideo:
      return make<LadderteamUI>();
    case Enums::SceneType_Guild:
      return make<GuildCombatUI>(director.GuildCombatId());
    case Enums::SceneType_DeathLord:
    case Enums::SceneType_AbyssalBeasts:
    case Enums::SceneType_IceDragon:
      return make<BossChallengeUI>(director.levelId());
    default:
      // Callers must expect null; a new scene type ends up here until it gets a case.
      return nullptr;
  }
}

}  // namespace pelor
