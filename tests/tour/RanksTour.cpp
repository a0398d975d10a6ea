/*
 * Tours the cross-server ranking boards: combat, players and guilds, with their waiting, refused
 * and rules views. The RanksTour fixture enters a player and pushes a running ranking, with reward
 * bands for two boards. A test calls open(), answers the combat board's request, and may then move
 * to another tab with select() and answer that board's request. Rows are built in code, with ids
 * that carry a server number in their high bits.
 */
#include "game/data/WindowIds.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/ranks/SpanRankLayer.h"
#include "ui/ranks/SpanRankRulePane.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::ranks::SpanRankLayer;

/// Where an id holds its server.
constexpr int serverShift = 54;

// The names set how many rows players() builds. That method rewrites the second row, so at least
// two names must stay.
constexpr const char* names[] = {
    "Odalys", "Bertrand of the Long Road", "Maren", "Tobiah", "Quillon", "Essa"};

// The arg matters for rewards that name a thing: reward(7, 3, 17) is three of 17. The plain sums
// leave it at 0.
Ref<ResourceDB> reward(int type, int num, int arg = 0) {
  const auto made = make<ResourceDB>();
  made->Type = type;
  made->Num = num;
  made->Arg = arg;
  return made;
}

// Takes the rewards by value and moves them into the band. The last band of each board passes 0 as
// maxRank, which lies below its minRank and so is no real upper end.
Ref<RankRewardDB> band(int minRank, int maxRank, RecordList<ResourceDB> rewards) {
  const auto made = make<RankRewardDB>();
  made->minRank = minRank;
  made->maxRank = maxRank;
  made->rewards = std::move(rewards);
  return made;
}

/// The cross-server boards, with the ranking running and both of its boards open.
class RanksTour : public Tour {
 protected:
  RanksTour() {
    WindowTable::provide<SpanRankLayer>(WindowIds::WINDOW_SPANRANKLAYER);
    // Heroes of their own give the player a best five to show.
    enter(newPlayer(), {sampleHero(brannoc, 60, 4, 5), sampleHero(maelis, 58, 3, 4),
                        sampleHero(tavi, 55, 2, 3)});
    RecordList<IntInt> scores;
    for (const int points : {20, 30, 5, 10, 50, 40, 0}) {
      const auto entry = scores.emplace_back(make<IntInt>());
      // The entry is already in the list when its index is worked out, hence the 1 taken off. The
      // first becomes (0, 20) and the seventh (6, 0).
      entry->iVal1 = static_cast<int>(scores.size()) - 1;
      entry->iVal2 = points;
    }
    // The ranking began an hour ago and ends in three days and 5000 seconds, which is 1 h 23 min
    // 20 s more, so the time left has days, hours and minutes to show.
    server.push().UpdateSpanRankInfo(
        now() - 3600, now() + 3 * 86400 + 5000,
        {band(1, 1,
              {reward(2, 500), reward(1, 200000), reward(8, 300), reward(7, 3, 17), reward(4, 60)}),
         band(2, 3, {reward(2, 300), reward(1, 100000)}), band(4, 0, {reward(1, 20000)})},
        {band(1, 1,
              {reward(10, 2000), reward(2, 400), reward(1, 150000), reward(7, 2, 17),
               reward(7, 2, 18), reward(4, 40)}),
         band(2, 0, {reward(10, 300)})},
        2, scores);
    settle();
  }

  // Opens the boards and returns the layer for select(). The combat board's request is left
  // waiting, and each test answers it before doing more.
  Ref<SpanRankLayer> open() {
    windows()->open(WindowIds::WINDOW_SPANRANKLAYER);
    advance(0.5);
    return findAll<SpanRankLayer>(stage.get()).at(0);
  }

  // Builds a new list at each call, with scores falling by step: players(48000, 2500) runs from
  // 48000 down to 35500 over six rows.
  RecordList<ActivityRankDB> players(int firstScore, int step) const {
    RecordList<ActivityRankDB> rows;
    int i = 0;
    for (const char* name : names) {
      const auto row = rows.emplace_back(make<ActivityRankDB>());
      // The server number goes above bit 54 and a running number below it. The row with i = 4 gets
      // server 4 % 3 + 1 = 2 and the low part 0x104. The cast comes before the shift, as an int is
      // too narrow to be shifted by 54.
      row->Id = EntityId(static_cast<std::uint64_t>(i % 3 + 1) << serverShift | (0x100U + i));
      row->Name = name;
      row->Level = 60 - i;
      row->RoleId = i % 2;
      row->score = firstScore - step * i;
      ++i;
    }
    // The second row becomes the player's own, but keeps the level and score worked out above.
    rows[1]->Id = player()->entityId;
    rows[1]->Name = player()->Name;
    return rows;
  }

  // Taps a tab by its index, counted from 0. The request that the new board sends is left to the
  // test.
  void select(SpanRankLayer& layer, int tab) {
    tap(findAll<GameTabBar>(&layer).at(0)->tabs().at(static_cast<std::size_t>(tab)));
    advance(0.2);
  }
};

TEST_P(RanksTour, CombatBoard) {
  open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, players(48000, 2500));
  advance(1);
  picture("ranks-combat");
}

TEST_P(RanksTour, PlayerBoardWaiting) {
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, players(48000, 2500));
  advance(0.5);
  // The players' board gets no reply here, so the picture shows it still waiting.
  select(*layer, 1);
  advance(0.5);
  picture("ranks-waiting");
}

TEST_P(RanksTour, PlayerBoard) {
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, players(48000, 2500));
  advance(0.5);
  select(*layer, 1);
  // The last figure agrees with the player's own row, the second: 2400 - 310 = 2090. Change the
  // two together.
  server.take<request::RequestPlayerSpanRankInfo>().reply(0, players(2400, 310), 2090);
  advance(1);
  picture("ranks-players");
}

TEST_P(RanksTour, AClosedBoardRefused) {
  // Only the players' board is open: the guilds' tab says so.
  server.push().UpdateSpanRankInfo(now() - 3600, now() + 86400, {}, {}, 0, {});
  settle();
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, players(48000, 2500));
  advance(0.5);
  select(*layer, 2);
  advance(0.2);
  picture("ranks-refused");
}

TEST_P(RanksTour, GuildBoard) {
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, players(48000, 2500));
  advance(0.5);
  select(*layer, 2);
  RecordList<GuildSpanRankDB> guilds;
  for (const char* name : {"Lanternport Wardens", "Oakheart", "The Grey Company", "Tidewatch"}) {
    const auto row = guilds.emplace_back(make<GuildSpanRankDB>());
    // The row just added is counted, so the low parts run from 0x901 to 0x904, on server 4.
    row->guildId = EntityId(std::uint64_t{4} << serverShift | (0x900U + guilds.size()));
    row->guildName = name;
    // The size is made an int to keep the sum signed. Scores run 7900, 6800, 5700, 4600, and the
    // first is the figure passed again in the reply below.
    row->score = 9000 - 1100 * static_cast<int>(guilds.size());
  }
  server.take<request::RequestGuildSpanRankInfo>().reply(0, guilds, 7900);
  advance(1);
  picture("ranks-guilds");
}

TEST_P(RanksTour, Rules) {
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, players(48000, 2500));
  advance(0.5);
  windows()->toopTip(make<ui::ranks::SpanRankRulePane>());
  advance(1);
  picture("ranks-rules");
}

}  // namespace

// Both values give each board its own picture run, from a newly entered player.
INSTANTIATE_TEST_SUITE_P(Screens, RanksTour, testing::Values(450, 600));

}  // namespace pelor::test
