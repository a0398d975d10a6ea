#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/ranks/SpanCombatRankCell.h"
#include "ui/ranks/SpanGuildRankCell.h"
#include "ui/ranks/SpanRankCell.h"
#include "ui/ranks/SpanRankLayer.h"
#include "ui/ranks/SpanRankRulePane.h"
#include "ui/toolkit/boards/PlayerBoardCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/LoadingServer.h"
#include "ui/toolkit/rewards/RankBandRewards.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::ranks::SpanRankLayer;

Ref<ActivityRankDB> someone(std::uint64_t id, int score) {
  return record<ActivityRankDB>([&](auto& row) {
    row.Id = EntityId(id);
    row.Name = "P" + std::to_string(id);
    row.score = score;
  });
}

Ref<RankRewardDB> band(int minRank, int maxRank, int rewards) {
  return record<RankRewardDB>([&](auto& row) {
    row.minRank = minRank;
    row.maxRank = maxRank;
    for (int i = 0; i < rewards; ++i) {
      row.rewards.push_back(record<ResourceDB>([&](auto& r) {
        r.Type = 2;
        r.Num = 10 + i;
      }));
    }
  });
}

Ref<IntInt> kind(int source, int points) {
  return record<IntInt>([&](auto& row) {
    row.iVal1 = source;
    row.iVal2 = points;
  });
}

class SpanRanks : public testing::Test, public TestUi {
 protected:
  SpanRanks() {
    WindowTable::provide<SpanRankLayer>(WindowIds::WINDOW_SPANRANKLAYER);
    enter();
  }

  /// The ranking runs from a second ago, ending in `left` seconds, with that gate.
  void rank(int gate, int left = 3600, RecordList<IntInt> scores = {}) {
    server.push().UpdateSpanRankInfo(now() - 1, now() + left, {band(1, 1, 6), band(4, 0, 1)},
                                     {band(1, 1, 7)}, gate, scores);
    settle();
  }

  Ref<SpanRankLayer> open() {
    windows()->open(WindowIds::WINDOW_SPANRANKLAYER);
    settle();
    return findAll<SpanRankLayer>(stage.get()).at(0);
  }

  void select(SpanRankLayer& layer, int tab) {
    tap(findAll<GameTabBar>(&layer).at(0)->tabs().at(static_cast<std::size_t>(tab)));
  }

  bool covered() const { return !findAll<LoadingServer>(stage.get()).empty(); }
};

TEST_F(SpanRanks, EachGateAdmitsItsBoardsAndTheCombatBoardAlways) {
  // Per gate: whether the player and the guild board load.
  for (const auto& [gate, players, guilds] :
       {std::tuple{-1, false, false}, {0, true, false}, {1, false, true}, {2, true, true}}) {
    SCOPED_TRACE(gate);
    rank(gate);
    const auto layer = open();
    server.take<request::RequestCombatScoreRankInfo>().reply(0, {});
    for (const auto& [tab, admitted] : {std::pair{1, players}, {2, guilds}}) {
      select(*layer, tab);
      EXPECT_EQ(server.requests().size(), admitted ? 1U : 0U);
      EXPECT_EQ(shows(Lang::SpanRank_NotBeen()), !admitted);
      if (!admitted) {
        EXPECT_EQ(layer->selectedTab(), 0);
        // The toast runs out.
        advance(5);
        continue;
      }
      if (tab == 1) server.take<request::RequestPlayerSpanRankInfo>().reply(0, {}, 0);
      if (tab == 2) server.take<request::RequestGuildSpanRankInfo>().reply(0, {}, 0);
      select(*layer, 0);
      server.take<request::RequestCombatScoreRankInfo>().reply(0, {});
    }
    layer->close();
    settle();
  }
}

TEST_F(SpanRanks, RowsAreNumberedByTheirPlaceInTheServersOrderAndTheOwnOneIsGreen) {
  rank(2);
  const auto layer = open();
  EXPECT_TRUE(covered());
  // Nothing below can be tapped meanwhile, the tabs and the close button neither.
  select(*layer, 1);
  tap(layer->windowClose());
  EXPECT_THAT(server.requests(), ElementsAre("RequestCombatScoreRankInfo"));
  EXPECT_FALSE(layer->isDisposed());
  server.take<request::RequestCombatScoreRankInfo>().reply(
      0, {someone(9, 900), someone(player()->entityId.value(), 800), nullptr, someone(7, 700),
          someone(6, 600), nullptr});
  EXPECT_FALSE(covered());
  settle();
  const auto cells = findAll<ui::ranks::SpanCombatRankCell>(layer->list());
  ASSERT_EQ(cells.size(), 4U);
  // An absent entry shows no row but keeps its place: the rows after it keep their numbers.
  std::map<std::uint64_t, int> ranks;
  for (const auto& cell : cells) ranks[cell->item()->Id.value()] = cell->badge()->rank();
  EXPECT_EQ(ranks, (std::map<std::uint64_t, int>{
                       {9, 1}, {player()->entityId.value(), 2}, {7, 4}, {6, 5}}));
  for (const auto& cell : cells) {
    const bool own = cell->item()->Id == player()->entityId;
    EXPECT_EQ(cell->name()->color(), own ? 0x00FF00U : 0xFFFFFFU);
  }
  EXPECT_EQ(layer->myScoreTitle()->text(), Lang::SpanRank_MyCombatScore());
  EXPECT_FALSE(layer->countdown()->visible());
}

TEST_F(SpanRanks, APlayerRowShowsFourRewardsAGuildRowFiveAndAnUncoveredRankNone) {
  rank(2);
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, {});
  select(*layer, 1);
  const auto longName = someone(4, 6);
  longName->Name = "Bertrand of the Long Lantern Road";
  server.take<request::RequestPlayerSpanRankInfo>().reply(
      0, {someone(1, 9), someone(2, 8), someone(3, 7), longName}, 77);
  settle();
  std::map<int, std::size_t> icons;
  for (const auto& cell : findAll<ui::ranks::SpanRankCell>(layer->list())) {
    icons[cell->item()->Rank] = cell->rewards()->icons().size();
    // A long name takes a smaller font and is cut short, clear of the rewards.
    const Rect name = cell->name()->boundsIn(*cell);
    EXPECT_LE(name.x + name.width, cell->rewards()->x()) << cell->name()->text();
  }
  // Band 1 has six rewards; ranks 2 and 3 have none; band 4 has no upper end.
  EXPECT_EQ(icons, (std::map<int, std::size_t>{{1, 4}, {2, 0}, {3, 0}, {4, 1}}));
  EXPECT_EQ(layer->myScore()->text(), "77");
  EXPECT_TRUE(layer->countdown()->visible());

  select(*layer, 2);
  const auto guild = record<GuildSpanRankDB>([](auto& row) { row.guildName = "Oaks"; });
  const auto longer = record<GuildSpanRankDB>(
      [](auto& row) { row.guildName = "Wardens of the Lantern and the Long Road"; });
  server.take<request::RequestGuildSpanRankInfo>().reply(0, {guild, longer}, 5);
  settle();
  const auto rows = findAll<ui::ranks::SpanGuildRankCell>(layer->list());
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0]->rewards()->icons().size(), 5U);
  // No guild of the player's own, though both ids are empty.
  EXPECT_EQ(rows[0]->name()->color(), 0xFFFFFFU);
  // A long name keeps to its column, two lines at most, and its points stand below what shows.
  for (const auto& row : rows) {
    Rect name = row->name()->boundsIn(*row);
    if (const auto& clip = row->name()->clipRect())
      name.height = std::min(name.height, clip->height);
    EXPECT_LE(name.x + name.width, row->rewards()->x()) << row->name()->text();
    EXPECT_GE(row->score()->y(), name.y + name.height) << row->name()->text();
    EXPECT_LE(row->score()->y() + row->score()->height(), row->height()) << row->name()->text();
  }
}

TEST_F(SpanRanks, ARefusedBoardShowsEmptyUnderTheHeaderOfItsOwnTab) {
  rank(2);
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, {someone(3, 1)});
  select(*layer, 1);
  server.take<request::RequestPlayerSpanRankInfo>().reply(1, {someone(4, 2)}, 8);
  settle();
  EXPECT_TRUE(findAll<PlayerBoardCell>(layer->list()).empty());
  EXPECT_EQ(layer->myScoreTitle()->text(), "");
  EXPECT_EQ(layer->myScore()->text(), "");
  EXPECT_EQ(layer->selectedTab(), SpanRankLayer::Player);
  EXPECT_TRUE(layer->rulesButton()->visible());
  // The combat board, refused after the player board, has no rules or countdown.
  select(*layer, 0);
  server.take<request::RequestCombatScoreRankInfo>().reply(1, {});
  settle();
  EXPECT_FALSE(layer->rulesButton()->visible());
  EXPECT_FALSE(layer->countdown()->visible());
}

TEST_F(SpanRanks, TheCountdownEndsInItsTextAndTheGuildBoardSetsOneOnlyWithoutAnEarlier) {
  rank(2, 5);
  const auto layer = open();
  // The combat board is refused at opening: the guild board sets the end then.
  server.take<request::RequestCombatScoreRankInfo>().reply(1, {});
  select(*layer, 2);
  server.take<request::RequestGuildSpanRankInfo>().reply(0, {}, 0);
  settle();
  // The countdown tells the ranking's end, which is not the boards' closing: they stay open for a
  // day after it.
  EXPECT_THAT(layer->countdown()->text(), testing::StartsWith("Ends in "));
  advance(6);
  EXPECT_EQ(layer->countdown()->text(), Lang::Halloween_npc_2());
  // The boards stay open for a day after the end.
  select(*layer, 1);
  EXPECT_THAT(server.requests(), ElementsAre("RequestPlayerSpanRankInfo"));
}

TEST_F(SpanRanks, TheGuildBoardKeepsTheEndThatAnEarlierBoardSet) {
  rank(2, 5);
  const auto layer = open();
  server.take<request::RequestCombatScoreRankInfo>().reply(0, {});
  // The ranking is lengthened while the window is open.
  rank(2, 3600);
  select(*layer, 2);
  server.take<request::RequestGuildSpanRankInfo>().reply(0, {}, 0);
  settle();
  advance(6);
  EXPECT_EQ(layer->countdown()->text(), Lang::Halloween_npc_2());
}

TEST(SpanRankRules, LinesAreNumberedAmongTheKindsThatScoreAndHaveWords) {
  const TestUi world;
  EXPECT_EQ(ui::ranks::spanRankRules({kind(0, 20), kind(1, 0), kind(2, 5), kind(9, 3), nullptr,
                                      kind(std::numeric_limits<int>::max(), 4), kind(6, 1)}),
            "1." + Common::Substitute(Lang::SpankRankRule1(), 20) + "\n" + "2." +
                Common::Substitute(Lang::SpankRankRule3(), 5) + "\n" + "3." +
                Common::Substitute(Lang::SpankRankRule7(), 1) + "\n");
  EXPECT_EQ(ui::ranks::spanRankRules({}), "");
}

}  // namespace
}  // namespace pelor::test
