#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetClimbLevelData.h"
#include "game/data/sheets/SheetExpeditionLevelData.h"
#include "game/data/sheets/SheetTimeRiftLevelData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "game/simulator/CombatInfo.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/fight/FightPlayer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

TEST_F(SampleWorldTest, TheNewcomerBeginsTheRunsAndTheVeteranIsPartWayThroughThem) {
  EXPECT_EQ(SheetExpeditionLevelData::getDatas().size(), 15u);
  EXPECT_EQ(SheetTimeRiftLevelData::getDatas().size(), 15u);
  ASSERT_EQ(SheetClimbLevelData::getDatas().size(), 50u);
  for (const auto level : SheetClimbLevelData::getDatas()) {
    EXPECT_EQ(level->ShowRewardId > 0, level->ID % 5 == 0) << level->ID;
    EXPECT_FALSE(levelEnemies(level->LevelId).empty()) << level->ID;
  }

  struct Case {
    int server;
    /// Step, box, resets used, heroes carried and enemies, of the expedition and the rift; then
    /// the teams of the rift, and the tower's level passed and heroes carried.
    std::string expedition;
    std::string timeRift;
    std::string tower;
  };
  const Case cases[] = {
      {World::newServer, "0 0 0 0 5", "0 0 0 0 5 teams 0", "0 0"},
      {World::veteranServer, "6 1 0 3 5", "0 0 0 0 5 teams 3", "12 1"},
  };
  for (const Case& c : cases) {
    SandboxClient client;
    client.visit->character = client.world.find(c.server, "player");
    if (!client.visit->character)
      client.visit->character = client.world.create(c.server, "player", "Ann", 0);
    const auto line = [](std::initializer_list<std::size_t> values) {
      std::string text;
      for (const std::size_t value : values)
        text += (text.empty() ? "" : " ") + std::to_string(value);
      return text;
    };
    std::string expedition;
    std::string timeRift;
    std::string tower;
    client.rpc->RequestExpeditionInfo().callback(
        client.owner, [&](int step, int box, int resets, const auto& heroes, const auto& enemies,
                          const auto&, const auto&) {
          expedition = line({std::size_t(step), std::size_t(box), std::size_t(resets),
                             heroes.size(), enemies.size()});
        });
    client.rpc->RequestTimeRiftInfo().callback(
        client.owner, [&](int step, int box, int resets, const auto& teams, const auto& heroes,
                          const auto& enemies) {
          timeRift = line({std::size_t(step), std::size_t(box), std::size_t(resets), heroes.size(),
                           enemies.size()}) +
                     " teams " + std::to_string(teams.size());
        });
    client.rpc->RequestClimbInfo().callback(
        client.owner, [&](int passed, const auto& heroes, const auto&, const auto&) {
          tower = line({std::size_t(passed), heroes.size()});
        });
    client.flush();
    EXPECT_EQ(expedition, c.expedition) << c.server;
    EXPECT_EQ(timeRift, c.timeRift) << c.server;
    EXPECT_EQ(tower, c.tower) << c.server;
  }
}

// The expedition's foes are heroes of the hero sheet, which the simulator makes from their own
// rows, scaled to their level and stars, as it makes monsters: those rows keep a foe of a stage
// about as strong as a player's hero of its level. The veteran's five best heroes beat the stage
// that it stands before, stage 7, whose foes are of level 22; the five of level 50 lose to those
// foes at the last stage's level.
TEST_F(SampleWorldTest, TheVeteransBestHeroesBeatTheExpeditionsStageAhead) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "player");
  ASSERT_TRUE(client.visit->character);
  RecordList<ExpeditionMonsterDB> enemies;
  client.rpc->RequestExpeditionInfo().callback(
      client.owner,
      [&](int step, int, int, const auto&, const auto& stage, const auto&, const auto&) {
        EXPECT_EQ(step, 6);
        enemies = stage;
      });
  client.flush();
  ASSERT_EQ(enemies.size(), 5u);
  EXPECT_EQ(enemies.front()->Level, 22);

  const auto fight = [&](const std::vector<int>& heroes, int seed) {
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Expedition);
    info->randomSeed = seed;
    info->attackRoles = combatRoles(*client.visit, heroes);
    info->expeditionMonsters = {enemies.begin(), enemies.end()};
    const auto player = make<fight::FightPlayer>(fight::FightFile{.info = info}, nullptr);
    player->play();
    return player->result().value_or(0);
  };
  // Aldous, of level 90, and the four next.
  const std::vector<int> best{6, 111, 112, 114, 115};
  for (const int seed : seeds) EXPECT_EQ(fight(best, seed), won) << "seed " << seed;

  for (auto& enemy : enemies) enemy->Level = 52;
  for (const int seed : seeds)
    EXPECT_EQ(fight({111, 112, 113, 114, 115}, seed), lost) << "the last stage, seed " << seed;
}

// The heroes whose rows play the band of the opening fight carry there a strength far above a
// foe's of their level, so no stage of the expedition sends them.
TEST_F(SampleWorldTest, NoStageOfTheExpeditionSendsAHeroOfTheOpeningBand) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "player");
  ASSERT_TRUE(client.visit->character);
  auto& run = client.visit->character->runs.expedition;
  for (int step = 0; step < 15; ++step) {
    run.step = step;
    run.boxTaken = true;
    run.enemies.clear();
    RecordList<ExpeditionMonsterDB> enemies;
    client.rpc->RequestExpeditionInfo().callback(
        client.owner, [&](int, int, int, const auto&, const auto& stage, const auto&, const auto&) {
          enemies = stage;
        });
    client.flush();
    ASSERT_EQ(enemies.size(), 5u) << "stage " << step + 1;
    for (const auto& enemy : enemies)
      EXPECT_FALSE(enemy->RoleId >= 101 && enemy->RoleId <= 104)
          << "stage " << step + 1 << " sends hero " << enemy->RoleId.value();
  }
}

// A box is drawn 20 right of its sheet place and 40 above; the maps draw the road between two
// markers sagging 24 below the line that joins them at halfway. Each box stands on that road
// halfway to the next marker, not in the air beside it.
TEST_F(SampleWorldTest, EveryRunsBoxStandsOnTheRoadHalfwayToTheNextMarker) {
  const auto check = [](const auto& stages, const char* run) {
    ASSERT_EQ(stages.size(), 15u) << run;
    for (std::size_t i = 0; i + 1 < stages.size(); ++i) {
      const auto& stage = *stages[i];
      const auto& next = *stages[i + 1];
      const int boxX = stage.BoxPosX + 20;
      const int boxY = stage.BoxPosY - 40;
      EXPECT_NEAR(boxX, (stage.LevelPosX + next.LevelPosX) / 2, 10) << run << " " << stage.ID;
      EXPECT_NEAR(boxY, (stage.LevelPosY + next.LevelPosY) / 2 + 24, 10) << run << " " << stage.ID;
    }
  };
  check(SheetExpeditionLevelData::getDatas(), "expedition");
  check(SheetTimeRiftLevelData::getDatas(), "time rift");
}

// A climb carries the heroes' wounds from one level to the next, as the client reports them after
// each fight, and a fight lost leaves its fallen down: the veteran's first five, with their
// ultimates, climb most of the tower but never past the boss of its ninth floor, where its
// strongest five go on, mostly to the top, but not always past its last boss.
TEST_F(SampleWorldTest,
       TheVeteransFirstFiveClimbTheTowerToItsNinthFloorsBossAndItsStrongestBeyond) {
  const auto climb = [&](bool strongest, int seed) {
    SandboxClient client;
    client.visit->character = client.world.find(World::veteranServer, "veteran");
    client.visit->serverId = World::veteranServer;
    Tower& tower = client.visit->character->runs.tower = Tower{};
    if (strongest) {
      auto& lineUp = client.player().CombatConfig[Enums::CombatConfigType_Climb]->EnabledRoles;
      lineUp.clear();
      for (const auto& id : client.player().LadderTeamList.front()->Roles)
        lineUp.push_back(id.value());
    }
    // Until no hero is left standing, or the tower's top.
    for (int code = 0; code == 0; ++seed) {
      RecordList<CombatRoleDB> heroes;
      RecordList<RoleDyncDB> foes;
      code = -100;
      client.rpc->RequestClimbCombat(EntityId(), 0)
          .callback(client.owner,
                    [&](int result, const RecordList<CombatRoleDB>& roles,
                        const RecordList<RoleDyncDB>& enemies, const RecordList<ResourceDB>&) {
                      code = result;
                      heroes = roles;
                      foes = enemies;
                    });
      client.flush();
      if (code != 0) break;
      const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
      info->levelType = Enums::DungeonLevelType_Climb;
      info->isSendServer = true;
      info->randomSeed = seed;
      info->attackRoles = heroes;
      for (const auto& foe : foes)
        if (foe->HpRate > 0) info->defendDyncRoles.push_back(foe);
      fight::FightFile file{.info = info, .startDelay = 600};
      file.inputs.push_back(
          {.at = 0, .request = fight::Input::Request::CombatEscrow, .argument = 1});
      const auto player = make<fight::FightPlayer>(std::move(file), nullptr);
      player->play();
      const auto& report = player->report();
      if (!report) break;
      client.rpc->LocalCombatEnd(report->result, report->deadCount, report->ownList,
                                 report->enemyList);
      client.flush();
    }
    return tower.passed;
  };
  int tops = 0;
  for (const int seed : seeds) {
    const int first = climb(false, seed);
    EXPECT_GE(first, 35) << "seed " << seed;
    EXPECT_LT(first, 45) << "seed " << seed;
    const int strongest = climb(true, seed);
    EXPECT_GE(strongest, 45) << "seed " << seed;
    tops += strongest == 50;
  }
  EXPECT_GT(tops, 0);
  EXPECT_LT(tops, std::ssize(seeds));
}

}  // namespace
}  // namespace pelor::sandbox
