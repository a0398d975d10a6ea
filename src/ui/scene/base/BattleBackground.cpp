/*
 * Turns the kind of a fight into the path of its background pack. Many kinds have their map number
 * in the switch; guild and mineral fights find theirs through a sheet row, and kinds not named go
 * by the scene sheet. The wave counts only where it is passed on as the part.
 */
#include "ui/scene/base/BattleBackground.h"

#include "game/data/Enums.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/data/sheets/SheetSceneData.h"

namespace pelor {
namespace {

std::string path(const std::string& map, int part) {
  return "scene/" + map + "/" + std::to_string(part);
}

std::string path(int map, int part) {
  return path(std::to_string(map), part);
}

}  // namespace

std::optional<std::string> battleBackgroundPath(int sceneType, int sceneId, int levelId, int wave) {
  using namespace Enums;
  switch (sceneType) {
    case SceneType_BurningExpedition:
      return path(19, 1);
    case SceneType_Cilmb:
      return path(33, 1);
    case SceneType_Arena:
    case SceneType_ArenaVideo:
    case SceneType_Ladderteam:
    case SceneType_LadderVideo:
    case SceneType_KingCombatVideo:
      return path(18, 1);
    case SceneType_Drama:
      return path(17, 1);
    case SceneType_Money:
      return path(22, wave);
    case SceneType_Exp:
      return path(23, wave);
    case SceneType_Alliance:
      return path(20, wave);
    case SceneType_Horde:
      return path(21, wave);
    case SceneType_DeathLord:
      return path(30, 1);
    case SceneType_AbyssalBeasts:
      return path(31, 1);
    case SceneType_IceDragon:
      return path(32, 1);
    case SceneType_Canyon:
      // Canyon shares the guild dungeon's folder and takes the fixed part 8.
      return path("guild_combat", 8);
    case SceneType_TimeLife:
      return path(36, 1);
    case SceneType_Guild: {
      const auto level = SheetGuildDungeonLevelData::findByPK(levelId);
      if (!level) return std::nullopt;
      // MapId is the part here, not the map: 3 gives "scene/guild_combat/3".
      return path("guild_combat", level->MapId);
    }
    case SceneType_Mineral: {
      const auto mine = SheetMineralTypeData::findByPK(sceneId);
      if (!mine) return std::nullopt;
      return path(mine->CombatSceneId, 1);
    }
    default: {
      // MapId is the map here: 5 in wave 2 gives "scene/5/2".
      const auto scene = SheetSceneData::findByPK(sceneId);
      if (!scene) return std::nullopt;
      return path(scene->MapId, wave);
    }
  }
}

}  // namespace pelor
