/*
 * Answers questions about fights from sheet rows and fixed mappings, without changing the manager.
 * One part turns a level and a serial number into a short line-up of monsters. The other two are
 * switches: a daily activity becomes a scene type, and a scene type becomes the kind of line-up
 * saved for it, so their results can be chained. Missing sheet rows lead to an empty preview,
 * while an activity without a scene raises an error.
 */
#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/DailyActivityTypeEnum.h"
#include "game/records/Role.h"

namespace pelor {
namespace {

constexpr std::size_t previewedMonsters = 4;

// The saved line-ups of these two modes are not in the player record.
constexpr int ladderConfigType = 10001;
constexpr int guildConfigType = 10002;

Ref<Role> previewOf(const SheetRoleData& monster) {
  return Role::RoleDB(monster.ID, 1, monster.Level, monster.StarLevel, monster.Quality);
}

}  // namespace

// The result has up to four other monsters first, in sheet order, and the boss last, so it holds
// five entries at most. With six monsters and the boss third, it lists 1, 2, 4, 5 and then 3, and
// leaves out 6. With onlyBoss it holds the boss alone.
RecordList<Role> NormalLevelManager::getMostersByLevelIdAndSeriId(int levelId, bool onlyBoss,
                                                                  int seriId) const {
  const auto wave = SheetLevelCombatData::findByLevelId_SerialId(levelId, seriId);
  if (!wave) return {};
  std::vector<Row<SheetRoleData>> monsters;
  for (const auto row : SheetLevelMonsterData::findByCombatId(wave->CombatId)) {
    if (const auto monster = SheetRoleData::findByPK(row->MonsterId)) monsters.push_back(monster);
  }
  // The search for the boss reads the first element, so an empty list has to leave here. The list
  // is also empty when none of the wave's monster ids has a role row.
  if (monsters.empty()) return {};

  // The last monster stands in for the boss of a wave that has none.
  auto boss = monsters.begin();
  while (boss + 1 != monsters.end() && (*boss)->RoleType != Enums::RoleType_Boss) ++boss;

  RecordList<Role> preview;
  for (auto monster = monsters.begin(); monster != monsters.end() && !onlyBoss; ++monster) {
    if (monster != boss && preview.size() < previewedMonsters) {
      preview.push_back(previewOf(**monster));
    }
  }
  preview.push_back(previewOf(**boss));
  return preview;
}

// isDefend matters for the arena alone. Scene types without a case, such as SceneType_Exp,
// SceneType_Money and SceneType_WorldBoss, fall to the level line-up, so a mode with a line-up of
// its own needs a case here.
int NormalLevelManager::getCombatConfigType(int combatType, bool isDefend) {
  using namespace Enums;
  switch (combatType) {
    case SceneType_BurningExpedition:
      return CombatConfigType_Expedition;
    case SceneType_MagicImmune:
      return CombatConfigType_MagicImmune;
    case SceneType_PhysicImmune:
      return CombatConfigType_PhysicImmune;
    case SceneType_Arena:
      return isDefend ? CombatConfigType_ArenaDefend : CombatConfigType_ArenaAttack;
    case SceneType_Alliance:
      return CombatConfigType_Alliance;
    case SceneType_Horde:
      return CombatConfigType_Horde;
    case SceneType_Ladderteam:
      return ladderConfigType;
    case SceneType_Guild:
      return guildConfigType;
    case SceneType_DeathLord:
      return CombatConfigType_DeathLord;
    case SceneType_AbyssalBeasts:
      return CombatConfigType_AbyssalBeasts;
    case SceneType_IceDragon:
      return CombatConfigType_IceDragon;
    case SceneType_Mineral:
    case SceneType_TimeLife:
      return NoCombatConfig;
    case SceneType_Cilmb:
      return CombatConfigType_Climb;
    default:
      return CombatConfigType_Level;
  }
}

int NormalLevelManager::getDailyActivityScenceType(int actionType) {
  using namespace Enums;
  switch (actionType) {
    case DailyActivityTypeEnum::Exp:
      return SceneType_Exp;
    case DailyActivityTypeEnum::Money:
      return SceneType_Money;
    case DailyActivityTypeEnum::MagicImmune:
      return SceneType_MagicImmune;
    case DailyActivityTypeEnum::PhysicImmune:
      return SceneType_PhysicImmune;
    case DailyActivityTypeEnum::Alliance:
      return SceneType_Alliance;
    case DailyActivityTypeEnum::Horde:
      return SceneType_Horde;
    case DailyActivityTypeEnum::BurningExpedition:
      return SceneType_BurningExpedition;
    case DailyActivityTypeEnum::WorldBoss:
      return SceneType_WorldBoss;
    case DailyActivityTypeEnum::DeathLord:
      return SceneType_DeathLord;
    case DailyActivityTypeEnum::AbyssalBeasts:
      return SceneType_AbyssalBeasts;
    case DailyActivityTypeEnum::IceDragon:
      return SceneType_IceDragon;
    default:
      // Unlike getCombatConfigType there is no fallback, so callers must pass a value listed
      // above.
      throw Error("未知活动类型");
  }
}

}  // namespace pelor
