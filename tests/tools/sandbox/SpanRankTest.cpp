#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/records/ActivityRankDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/IntInt.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

constexpr int day = 86400;

/// A veteran in a guild, whose client asks for the boards across servers.
class SpanRankTest : public testing::Test, public SandboxClient {
 protected:
  SpanRankTest() {
    visit->serverId = World::veteranServer;
    visit->character = world.create(World::veteranServer, "ann", "Ann", 0);
    serveSpanRank(*visit);
  }

  /// The results of the players' and the guilds' boards.
  std::pair<int, int> boards() {
    std::pair results{-9, -9};
    rpc->RequestPlayerSpanRankInfo().callback(
        owner, [&](int result, const auto&, int) { results.first = result; });
    rpc->RequestGuildSpanRankInfo().callback(
        owner, [&](int result, const auto&, int) { results.second = result; });
    flush();
    return results;
  }

  RecordList<ActivityRankDB> combatBoard() {
    RecordList<ActivityRankDB> lines;
    rpc->RequestCombatScoreRankInfo().callback(
        owner, [&](int result, const RecordList<ActivityRankDB>& got) {
          EXPECT_EQ(result, 0);
          lines = got;
        });
    flush();
    return lines;
  }

  void rankFor(int openType, int fromNow, int toNow) {
    world.spanRanking = SpanRanking{
        .startTime = world.now() + fromNow, .endTime = world.now() + toNow, .openType = openType};
  }
};

TEST_F(SpanRankTest, TheGateOpensTheBoardsOfItsTypeUntilADayAfterTheEnd) {
  for (const auto& [openType, players, guilds] : {std::tuple{0, 0, 1}, {1, 1, 0}, {2, 0, 0}}) {
    rankFor(openType, -10, 100);
    EXPECT_EQ(boards(), std::pair(players, guilds)) << openType;
  }
  // Ended, it still admits for a day; not yet begun, or a day past, it admits nothing.
  rankFor(2, -10 * day, -day + 5);
  EXPECT_EQ(boards(), std::pair(0, 0));
  rankFor(2, -10 * day, -day);
  EXPECT_EQ(boards(), std::pair(1, 1));
  rankFor(2, 5, day);
  EXPECT_EQ(boards(), std::pair(1, 1));
}

TEST_F(SpanRankTest, WithoutTheOperatorsRankingTheMonthHasOneFromTheFirstToTheTwentyFifth) {
  using namespace std::chrono;
  world.clockOffsetMillis =
      duration_cast<milliseconds>(sys_days(2027y / 3 / 9) + 15h - system_clock::now()).count();
  const SpanRanking month = spanRankingAt(world);
  EXPECT_EQ(month.startTime, sys_seconds(sys_days(2027y / 3 / 1)).time_since_epoch().count());
  EXPECT_EQ(month.endTime, sys_seconds(sys_days(2027y / 3 / 25)).time_since_epoch().count());
  EXPECT_EQ(month.openType, 2);
}

TEST_F(SpanRankTest, TheBoardsHoldTheTownsfolkOnceAndThePlayersOfEveryServerBestFirst) {
  // A player of the other server, in one of its guilds.
  const auto other = world.create(World::newServer, "bo", "Bo", 0);
  GuildHall& othersGuild = guildsOf(world, World::newServer).guilds.back();
  joinGuild(*visit, othersGuild, *other, 4);
  rankFor(2, -10, 100);
  const auto townsfolk = cityPlayers(World::veteranServer);

  RecordList<ActivityRankDB> players;
  rpc->RequestPlayerSpanRankInfo().callback(
      owner, [&](int, const RecordList<ActivityRankDB>& got, int) { players = got; });
  flush();
  for (const auto& [board, lines] : {std::pair{"combat", combatBoard()}, {"players", players}}) {
    SCOPED_TRACE(board);
    // Every server has the same townsfolk: the player's own stand for them, each once.
    std::multiset<std::string> names;
    std::set<EntityId> ids;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      names.insert(lines[i]->Name);
      ids.insert(lines[i]->Id);
      if (i > 0) {
        EXPECT_GE(lines[i - 1]->score, lines[i]->score);
      }
    }
    EXPECT_EQ(lines.size(), townsfolk.size() + 2);
    for (const auto& folk : townsfolk) {
      EXPECT_EQ(names.count(folk->Name), 1U) << folk->Name;
      EXPECT_TRUE(ids.contains(folk->Id)) << folk->Name;
    }
    EXPECT_TRUE(ids.contains(player().entityId));
    EXPECT_TRUE(ids.contains(other->player->entityId));
  }

  // The guilds: the player's own server's, and of the other's only the one that a player is in.
  RecordList<GuildSpanRankDB> guilds;
  rpc->RequestGuildSpanRankInfo().callback(
      owner, [&](int, const RecordList<GuildSpanRankDB>& got, int) { guilds = got; });
  flush();
  std::set<EntityId> listed;
  for (const auto& line : guilds) listed.insert(line->guildId);
  std::set<EntityId> expected{othersGuild.id};
  for (const GuildHall& guild : guildsOf(world, World::veteranServer).guilds)
    expected.insert(guild.id);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(guilds.size(), expected.size());
}

TEST_F(SpanRankTest, ThePlayersPointsAreWhatTheRulesCountInTheRankingThatRuns) {
  // Joining a guild sets when the player next hears of the guild race, on the server's clock.
  test::TestRuntime runtime;
  // The rules' table: what each way of scoring is worth.
  std::map<int, int> worth;
  rpc->handle_UpdateSpanRankInfo(
      owner, [&](int, int, const auto&, const auto&, int, const RecordList<IntInt>& table) {
        for (const auto& entry : table) worth[entry->iVal1] = entry->iVal2;
      });
  const auto ownPoints = [this] {
    int points = -1;
    rpc->RequestPlayerSpanRankInfo().callback(owner,
                                              [&](int, const auto&, int own) { points = own; });
    flush();
    return points;
  };
  // None runs: nothing counts.
  rankFor(2, 10, 100);
  countSpanScore(world, *visit->character, SpanScore::ArenaWin);
  rankFor(2, -10, 100);
  enterSpanRank(*visit);
  flush();
  ASSERT_EQ(worth.size(), 7U);
  EXPECT_EQ(ownPoints(), 0);

  int expected = 0;
  for (int kind = 0; kind < 7; ++kind) {
    countSpanScore(world, *visit->character, static_cast<SpanScore>(kind));
    expected += worth[kind];
  }
  countSpanScore(world, *visit->character, SpanScore::LadderWin);
  expected += worth[static_cast<int>(SpanScore::LadderWin)];
  EXPECT_EQ(ownPoints(), expected);
  EXPECT_EQ(worth[static_cast<int>(SpanScore::GambleDraw)], 0) << "the draws have no rule's line";

  // The guild's points are its members' own, the player's among them; the guilds' board gives as
  // the player's own score its guild's, the figure of the guild's line.
  auto& guild = guildsOf(world, World::veteranServer).guilds.front();
  const auto guildBoard = [&] {
    std::pair<int, int> lineAndOwn{-1, -1};
    rpc->RequestGuildSpanRankInfo().callback(
        owner, [&](int, const RecordList<GuildSpanRankDB>& lines, int own) {
          const auto line = std::ranges::find(lines, guild.id, &GuildSpanRankDB::guildId);
          if (line != lines.end()) lineAndOwn.first = (*line)->score.value();
          lineAndOwn.second = own;
        });
    flush();
    return lineAndOwn;
  };
  const auto [without, noGuildsOwn] = guildBoard();
  EXPECT_EQ(noGuildsOwn, 0) << "a player without a guild has no guild's score";
  ASSERT_GT(without, 0) << "the guild's other members bring points of their own";
  joinGuild(*visit, guild, *visit->character, 4);
  const auto [withPlayer, own] = guildBoard();
  EXPECT_EQ(withPlayer - without, expected);
  EXPECT_EQ(own, withPlayer);

  // A new ranking begins from nothing.
  world.spanRanking->startTime -= 1;
  EXPECT_EQ(ownPoints(), 0);
  countSpanScore(world, *visit->character, SpanScore::TowerLevel);
  EXPECT_EQ(ownPoints(), worth[static_cast<int>(SpanScore::TowerLevel)]);
}

TEST_F(SpanRankTest, EachGuildsScoreIsItsMembersLinesOnThePlayersBoard) {
  rankFor(2, -10, 100);
  countSpanScore(world, *visit->character, SpanScore::MineHeld);
  RecordList<ActivityRankDB> players;
  RecordList<GuildSpanRankDB> guilds;
  rpc->RequestPlayerSpanRankInfo().callback(
      owner, [&](int, const RecordList<ActivityRankDB>& got, int) { players = got; });
  rpc->RequestGuildSpanRankInfo().callback(
      owner, [&](int, const RecordList<GuildSpanRankDB>& got, int) { guilds = got; });
  flush();
  std::map<EntityId, int> scoreOf;
  for (const auto& line : guilds) scoreOf[line->guildId] = line->score.value();
  int checked = 0;
  for (const GuildHall& guild : guildsOf(world, World::veteranServer).guilds) {
    int sum = 0;
    for (const auto& member : guild.members) {
      if (!member) continue;
      const auto line = std::ranges::find(players, member->Id, &ActivityRankDB::Id);
      ASSERT_NE(line, players.end()) << member->Name;
      sum += (*line)->score.value();
    }
    EXPECT_EQ(scoreOf.at(guild.id), sum) << guild.name;
    ++checked;
  }
  EXPECT_GT(checked, 2);
}

/// With the sample world's sheets, which hold the heroes that the combat board counts.
class SpanRankWithHeroesTest : public SpanRankTest {
 protected:
  SpanRankWithHeroesTest() {
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "bo", "Bo", 0);
  }

  test::TestRuntime runtime;
  test::TestContent content;
};

/// Sums the five highest.
int bestFive(std::vector<int> scores) {
  std::ranges::sort(scores, std::greater{});
  if (scores.size() > 5) scores.resize(5);
  return std::accumulate(scores.begin(), scores.end(), 0);
}

TEST_F(SpanRankWithHeroesTest, EachLineOfTheCombatBoardIsTheBestFiveThatThatPlayerFights) {
  // The player's line is the figure that its client counts from its heroes; a townsperson's, the
  // heroes that it fields at its level, on the same scale. The veteran of the other server is
  // there too, with its own.
  for (const auto& line : combatBoard()) {
    SCOPED_TRACE(line->Name);
    if (const auto character = characterOf(world, line->Id)) {
      std::vector<int> own;
      for (const auto& hero : character->roles) own.push_back(combatScore(hero, *character));
      EXPECT_EQ(line->score, bestFive(own));
      continue;
    }
    std::vector<int> fielded;
    for (const auto& role : opponentBand(line->Level)) fielded.push_back(combatScore(*role));
    EXPECT_EQ(line->score, bestFive(fielded));
    EXPECT_GT(line->score, 0);
  }
}

}  // namespace
}  // namespace pelor::sandbox
