/*
 * Builds a fight from a character's line-up and a level, runs it through the fight player and
 * returns its outcome. The character is looked up in the fixture's world and created there only if
 * missing, while the visit and session are made anew for each call and disposed of at its end.
 */
#include "tests/tools/sandbox/SampleWorldTest.h"

#include <utility>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tools/fight/FightPlayer.h"
#include "tools/protocol/ClientSession.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {

int SampleWorldTest::play(int server, int levelId, int seed, bool ultimates) {
  return playAs(
      server, [](Visit& visit) { return savedLineUp(visit, Enums::CombatConfigType_Level); },
      levelId, seed, ultimates);
}

int SampleWorldTest::playAs(int server, const std::function<std::vector<int>(Visit&)>& chosen,
                            int levelId, int seed, bool ultimates) {
  const auto session =
      make<server::ClientSession>(Callback<void(ByteView)>(make<Object>(), [](ByteView) {}));
  const auto visit = make<Visit>(world, passport, session);
  visit->character = world.find(server, "player");
  if (!visit->character) visit->character = world.create(server, "player", "Ann", 0);
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
  // An id without a row takes the else branch too, and is passed on as a plain level id.
  if (level && level->Type == Enums::DungeonLevelType_GuildDungeon) {
    info->levelType = level->Type;
    info->dungeonId = level->DungeonId;
    info->defendDyncRoles = levelEnemies(levelId);
  } else {
    info->levelId = levelId;
  }
  info->randomSeed = seed;
  info->attackRoles = combatRoles(*visit, chosen(*visit));
  fight::FightFile file{.info = info, .startDelay = 600, .waveGap = 2000};
  // Has to be added before the file is moved into the player below.
  if (ultimates)
    file.inputs.push_back({.at = 0, .request = fight::Input::Request::CombatEscrow, .argument = 1});
  const auto player = make<fight::FightPlayer>(std::move(file), nullptr);
  player->play();
  visit->dispose();
  session->dispose();
  // 0 is neither `won` nor `lost`, so a fight without a result matches neither.
  return player->result().value_or(0);
}

void followTheGuide(Character& newcomer) {
  auto& heroes = newcomer.roles;
  // A failure leaves only this function, and the caller's test runs on. A second call on the same
  // newcomer stops here, at five heroes.
  ASSERT_EQ(heroes.size(), 3u);
  for (const auto& hero : heroes) hero->Level = 2;
  for (const int roleId : {104, 109}) {
    const auto hero = heroes.emplace_back(make<Role>());
    hero->RoleId = roleId;
    hero->Level = 1;
    hero->StarLevel = 2;
    hero->QualityLevel = 1;
    hero->SpellLevels = {1, 0, 0, 0};
  }
}

}  // namespace pelor::sandbox
