#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/LadderMessageDB.h"
#include "game/records/LadderPlayerDB.h"
#include "game/records/LadderPlayerTeam.h"
#include "game/records/LadderTeam.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

constexpr int won = 1;

/// The sample's veteran at the ladder.
class LadderTest : public testing::Test {
 protected:
  LadderTest() {
    client.visit->serverId = World::veteranServer;
    client.visit->character = client.world.find(World::veteranServer, "player");
  }

  Character& veteran() { return *client.visit->character; }

  RecordList<FormationRoleData> teamOf(const PlayerIdDB& player, int teamIndex) {
    RecordList<FormationRoleData> team;
    client.rpc->RequestLadderRoles(player.Id, teamIndex)
        .callback(client.owner, [&](int result, const RecordList<FormationRoleData>& heroes) {
          EXPECT_EQ(result, 0) << player.Name;
          team = heroes;
        });
    client.flush();
    return team;
  }

  struct Replay {
    Ref<LadderPlayerDB> attacker;
    Ref<LadderPlayerDB> defender;
    RecordList<CombatRoleDB> defenders;
  };
  Replay replayOf(int videoId) {
    Replay replay;
    client.rpc->RequestLadderCombatVideo(videoId).callback(
        client.owner,
        [&](int result, int, const Ref<LadderPlayerDB>& attacker, const RecordList<CombatRoleDB>&,
            const Ref<LadderPlayerDB>& defender, const RecordList<CombatRoleDB>& defenders) {
          EXPECT_EQ(result, 0);
          replay = {attacker, defender, defenders};
        });
    client.flush();
    return replay;
  }

  test::TestRuntime runtime;
  test::TestContent content;
  SandboxClient client;
};

// Each team of the ranking is scored by the heroes that a tap on its head shows, heroes of the
// ladder's level or more and none above their player's level; the log scores the rival, whom it
// names at her level, by the heroes that her replay fields, as the ranking does; and a replay's
// head gives the points that the team held when the fight began.
TEST_F(LadderTest, TheScoresOfTheRankingTheLogAndTheReplaysAreThoseOfTheHeroesFielded) {
  ASSERT_TRUE(client.visit->character);
  RecordList<LadderPlayerTeam> lines;
  client.rpc->RequestLadderRanks().callback(
      client.owner, [&](int, const RecordList<LadderPlayerTeam>& got) { lines = got; });
  client.flush();
  ASSERT_GE(lines.size(), 4u);
  std::optional<int> rivalScore;
  RecordList<FormationRoleData> rivalTeam;
  for (const auto& line : lines) {
    const PlayerIdDB& player = *line->player;
    SCOPED_TRACE(player.Name);
    EXPECT_GE(player.Level, ladderHeroLevel) << "a team's heroes are of level 50 or more";
    const bool own = player.Id == veteran().player->entityId;
    const bool rival = player.Id == veteran().arena.ladderMessages.front()->PlayerId;
    const auto team = teamOf(player, line->Team->TeamIndex);
    ASSERT_EQ(team.size(), std::size_t{ladderTeamHeroes});
    int score = 0;
    for (const auto& hero : team) {
      EXPECT_GE(hero->Level, ladderHeroLevel);
      EXPECT_LE(hero->Level, player.Level);
      if (own) {
        const auto& roles = veteran().roles;
        const auto owned = std::ranges::find(roles, hero->RoleId.value(),
                                             [](const auto& role) { return role->RoleId.value(); });
        ASSERT_NE(owned, roles.end());
        score += combatScore(*owned, veteran());
      } else if (!rival) {
        score += combatScore(*opponentRole(hero->RoleId, hero->Level));
      }
    }
    // The rival's five, matched to the team, are those that her replays field, below.
    if (rival) {
      rivalScore = line->CombatScore;
      rivalTeam = team;
    } else {
      EXPECT_EQ(line->CombatScore, score);
    }
  }
  ASSERT_TRUE(rivalScore) << "the rival of the log stands in the ranking";

  // The veteran's fight in the log: the rival as the ranking shows her, and as her replay fields.
  const auto& log = veteran().arena.ladderMessages;
  ASSERT_EQ(log.size(), 1u);
  const auto first = log.front();
  EXPECT_EQ(first->Score, *rivalScore);
  const Replay old = replayOf(first->VideoId);
  ASSERT_TRUE(old.defender);
  EXPECT_EQ(combatScore(old.defenders), first->Score);
  EXPECT_EQ(old.defender->Level, first->Level);
  for (const auto& hero : old.defenders) EXPECT_LE(hero->level, first->Level);
  // A tap on her head in the ranking shows the five that her replays field.
  ASSERT_EQ(rivalTeam.size(), old.defenders.size());
  for (const auto& shown : rivalTeam) {
    const auto fielded = std::ranges::find(old.defenders, shown->RoleId.value(),
                                           [](const auto& hero) { return hero->roleId.value(); });
    ASSERT_NE(fielded, old.defenders.end()) << shown->RoleId.value();
    EXPECT_EQ(shown->Level, (*fielded)->level);
    EXPECT_EQ(shown->StarLevel, (*fielded)->StarLevel);
    EXPECT_EQ(shown->Quality, (*fielded)->QualityLevel);
  }
  // It brought the team to the points that the line and the team show.
  const auto team = veteran().player->LadderTeamList.front();
  EXPECT_EQ(first->LadderScore, team->LadderScore);
  EXPECT_EQ(first->TeamIndex, team->TeamIndex);
  EXPECT_EQ(old.attacker->LadderScore,
            team->LadderScore - (first->CombatResult == won ? ladderWinPoints : ladderLossPoints));

  // A new fight: its replay's head shows the points before it, its line those after.
  const int before = team->LadderScore;
  client.rpc->RequestLadderCombat(team->TeamIndex);
  client.rpc->LocalCombatEnd(won, 0, {}, {});
  client.flush();
  ASSERT_EQ(log.size(), 2u);
  const auto newest = log.back();
  EXPECT_NE(newest->LadderScore, before);
  EXPECT_EQ(newest->LadderScore, team->LadderScore);
  EXPECT_EQ(newest->TeamIndex, team->TeamIndex);
  EXPECT_EQ(newest->Score, *rivalScore);
  const Replay replay = replayOf(newest->VideoId);
  ASSERT_TRUE(replay.attacker);
  EXPECT_EQ(replay.attacker->LadderScore, before);
  EXPECT_EQ(replay.defender->LadderScore, ladderStartPoints);
  EXPECT_EQ(combatScore(replay.defenders), newest->Score);
}

// The rival stands as the heroes of the team that meets her, at their level, stars, quality and
// spell levels, with nothing worn: below the team's score, which counts all that they wear and gain
// beside, and mostly beaten by it, where the sheet's own heroes at that level beat it every time.
TEST_F(LadderTest, TheRivalStandsAsTheTeamThatMeetsHerAndMostlyLosesToIt) {
  ASSERT_TRUE(client.visit->character);
  const auto team = veteran().player->LadderTeamList.front();
  const std::vector<int> heroes(team->Roles.begin(), team->Roles.end());
  const RecordList<CombatRoleDB> fielded = combatRoles(veteran(), heroes);
  const LadderRival rival = ladderRival(veteran(), team->TeamIndex);
  const int score = combatScore(fielded);
  EXPECT_LE(rival.player->CombatPower, score);
  EXPECT_GE(rival.player->CombatPower, score * 3 / 4);
  int wins = 0;
  constexpr int fights = 20;
  for (int i = 0; i < fights; ++i) {
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Ladder);
    info->isServerCombat = true;
    info->randomSeed = drawSeed(client.world);
    info->attackRoles = fielded;
    info->defendRoles = rival.band;
    wins += playOut(info) == won ? 1 : 0;
  }
  EXPECT_GT(wins, fights / 2);
}

// The rewards fall at one hour of every day, whatever the hour of the entry, and the client hears
// of the next one as each falls.
TEST_F(LadderTest, TheNextRewardsFallAtTheLaddersHourWhateverTheHourOfTheEntry) {
  ASSERT_TRUE(client.visit->character);
  std::vector<int> told;
  client.rpc->handle_GrantLadderRewardTime(client.owner, [&](int time) { told.push_back(time); });
  World& world = client.world;
  const auto at = [&](int hour, int minute) {
    const std::int64_t now = world.nowMillis();
    LocalTime next = LocalTime::fromMillis(now).at(hour, minute);
    if (next.toMillis() <= now) ++next.day;
    world.clockOffsetMillis += next.toMillis() - now;
  };
  at(6, 34);
  enterLadder(*client.visit);
  client.flush();
  at(7, 20);
  enterLadder(*client.visit);
  client.flush();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], told[1]) << "the same grant, told at 06:34 and at 07:20";
  const LocalTime grant = LocalTime::fromMillis(std::int64_t{told[0]} * 1000);
  EXPECT_EQ(grant.minute, 0);
  EXPECT_GT(told[0], world.now());
  EXPECT_LT(told[0] - world.now(), 24 * 3600);

  // Once it has fallen, the next is told: a day later, at the same hour.
  world.clockOffsetMillis += (std::int64_t{told[0]} - world.now() + 1) * 1000;
  world.timetable.run();
  client.flush();
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(told.back(), told[0] + 24 * 3600);
  EXPECT_EQ(LocalTime::fromMillis(std::int64_t{told.back()} * 1000).hour, grant.hour);
}

}  // namespace
}  // namespace pelor::sandbox
