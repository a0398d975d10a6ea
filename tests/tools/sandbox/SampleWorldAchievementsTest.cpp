#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/records/IntInt.h"
#include "game/records/Role.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

// The veteran, of Emberwatch, has cleared four floors of the tower at best, and Tower Climber
// wants two above the third; Sworn Companion wants a day in a guild.
TEST_F(SampleWorldTest, TheTowersFloorsAndTheDaysInAGuildMoveTheirAchievements) {
  constexpr int towerClimber = 401;
  constexpr int swornCompanion = 501;
  SandboxClient client;
  Visit& visit = *client.visit;
  visit.serverId = World::veteranServer;
  visit.character = client.world.find(World::veteranServer, "veteran");
  serveTower(visit);
  std::map<int, int> told;
  client.rpc->handle_UpdateAchievements(client.owner, [&](const RecordList<IntInt>& pairs) {
    for (const auto& pair : pairs) told[pair->iVal1] = pair->iVal2;
  });
  client.rpc->handle_UpdateSingleAchievements(client.owner,
                                              [&](int id, int progress) { told[id] = progress; });
  enterAchievements(visit);
  enterGuild(visit);
  client.flush();
  EXPECT_EQ(told[towerClimber], 1);
  EXPECT_EQ(told[swornCompanion], 1);

  // The fifth floor's last level, won in today's climb.
  visit.character->runs.tower.passed = 24;
  visit.player().ClimbLevelTotalSerial = 24;
  client.rpc->RequestClimbCombat(EntityId(), 0);
  client.rpc->LocalCombatEnd(won, 0, {}, {});
  client.flush();
  EXPECT_EQ(visit.player().ClimbLevelTotalSerial, 25);
  EXPECT_EQ(told[towerClimber], 2);

  // A day counts once, however often the player enters; each play day begun in the guild is one
  // more.
  enterGuild(visit);
  client.flush();
  EXPECT_EQ(told[swornCompanion], 1);
  client.world.advance(24LL * 3600 * 1000);
  client.flush();
  EXPECT_EQ(told[swornCompanion], 2);
}

// The achievements that count heroes of a level or a quality count every one of the veteran's
// that stands there: A Company of Ten, of heroes of level 20, all of its heroes.
TEST_F(SampleWorldTest, TheVeteransHeroesCountTowardsTheAchievementsOfTheirLevelAndQuality) {
  SandboxClient client;
  Visit& visit = *client.visit;
  visit.serverId = World::veteranServer;
  visit.character = client.world.find(World::veteranServer, "veteran");
  std::map<int, int> told;
  client.rpc->handle_UpdateAchievements(client.owner, [&](const RecordList<IntInt>& pairs) {
    for (const auto& pair : pairs) told[pair->iVal1] = pair->iVal2;
  });
  enterAchievements(visit);
  client.flush();
  const auto& heroes = visit.character->roles;
  ASSERT_GE(heroes.size(), 10u);
  for (const int id : {101, 102, 201}) {
    const auto row = SheetAchievementData::findByPK(id);
    ASSERT_TRUE(row) << id;
    const bool ofQuality = row->TriggerType == feats::heroesOfQuality;
    const auto reached = std::ranges::count_if(heroes, [&](const Ref<Role>& hero) {
      return (ofQuality ? hero->QualityLevel : hero->Level) >= row->Arg1;
    });
    EXPECT_EQ(told[id], static_cast<int>(reached)) << row->Title;
  }
  EXPECT_EQ(told[102], static_cast<int>(heroes.size())) << "every hero stands at level 20";
}

// A designation that an achievement grants is worn once that achievement is claimed, not as the
// player reaches what it asks: its description says which achievement to claim. A newcomer at the
// arena's rank 60 read "first hundred of the arena" beside "Not earned".
TEST_F(SampleWorldTest, ADesignationThatAnAchievementGrantsNamesItAndComesWithItsClaim) {
  int granting = 0;
  for (const auto& row : SheetAchievementData::getDatas()) {
    if (row->DesignationId <= 0) continue;
    ++granting;
    const auto designation = SheetDesignationData::findByPK(row->DesignationId);
    ASSERT_TRUE(designation) << row->Title;
    EXPECT_NE(designation->Descrip.find("achievement " + row->Title), std::string::npos)
        << designation->Name << ": " << designation->Descrip;
  }
  EXPECT_GE(granting, 2);

  SandboxClient client;
  Visit& visit = *client.visit;
  visit.serverId = World::newServer;
  visit.character = client.world.create(World::newServer, "newcomer", "Darrow", 0);
  visit.character->arena.rank = newcomerArenaRank;
  serveAchievements(visit);
  std::vector<int> granted;
  client.rpc->handle_UpdateDesignation(client.owner, [&](int id) { granted.push_back(id); });
  enterAchievements(visit);
  client.flush();
  EXPECT_TRUE(granted.empty()) << "not before the claim";
  constexpr int arenaChampion = 301;
  int result = -1;
  client.rpc->GetAchievementTaskReward(arenaChampion).callback(client.owner, [&](int got) {
    result = got;
  });
  client.flush();
  EXPECT_EQ(result, 0);
  const auto row = SheetAchievementData::findByPK(arenaChampion);
  ASSERT_TRUE(row);
  EXPECT_THAT(granted, testing::ElementsAre(row->DesignationId));
}

}  // namespace
}  // namespace pelor::sandbox
