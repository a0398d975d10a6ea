#include <chrono>
#include <set>

#include <gmock/gmock.h>

#include "game/records/ActivityRankDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

constexpr int day = 86400;

/// A veteran in a guild, whose client asks for the boards across servers.
class SpanRankTest : public testing::Test, public SandboxClient {
 protected:
  SpanRankTest() {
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

TEST_F(SpanRankTest, TheCombatBoardHoldsBothServersAndThePlayerBestFirst) {
  RecordList<ActivityRankDB> lines;
  rpc->RequestCombatScoreRankInfo().callback(
      owner, [&](int result, const RecordList<ActivityRankDB>& got) {
        EXPECT_EQ(result, 0);
        lines = got;
      });
  flush();
  ASSERT_GT(lines.size(), 2U);
  std::set<int> servers;
  bool hasPlayer = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    servers.insert(lines[i]->Id.serverId());
    hasPlayer = hasPlayer || lines[i]->Id == player().entityId;
    if (i > 0) {
      EXPECT_GE(lines[i - 1]->score, lines[i]->score);
    }
  }
  EXPECT_TRUE(hasPlayer);
  EXPECT_EQ(servers, (std::set{World::newServer, World::veteranServer}));
}

}  // namespace
}  // namespace pelor::sandbox
