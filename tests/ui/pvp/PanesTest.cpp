/*
 * Checks the arena panes and pop-ups against a test stage and a test server. Data reaches them by
 * different roads: reward factors and log entries are pushed by the server, the ranking is the
 * answer to a request the pane sends once it is shown, and the rules and the new-best pop-up take
 * their numbers as constructor arguments. After a push, a reply or a pop-up the tests call
 * settle() before they look at the result. They then search the display tree for cells and labels
 * and compare texts, numbers and colours.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetArenaRankRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/LadderMessageDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/pvp/ArenaLogCell.h"
#include "ui/pvp/ArenaLogPane.h"
#include "ui/pvp/ArenaRankCell.h"
#include "ui/pvp/ArenaRankPane.h"
#include "ui/pvp/ArenaRulePane.h"
#include "ui/pvp/HistoryTopScore.h"
#include "ui/pvp/RankReward.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleImage.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::pvp::ArenaLogCell;
using ui::pvp::ArenaLogPane;

// The time doubles as the video id, so fights made at different times also differ in that id. A
// result of 1 is drawn green in the arena log.
Ref<ArenaMessageDB> fight(int time, int result = 1, int rank = 7) {
  const auto entry = make<ArenaMessageDB>();
  entry->Time = time;
  entry->CombatResult = result;
  entry->Rank = rank;
  entry->Name = "Rival";
  entry->VideoId = time;
  return entry;
}

class Panes : public testing::Test, public TestUi {
 protected:
  // GoogleTest builds a new fixture for each test, so every test body starts already in the game,
  // with player(), data() and screen ready to use.
  Panes() { enter(); }

  template <class Cell>
  std::vector<Ref<Cell>> cells() const {
    // The search starts at the stage and not at screen, so it also finds cells inside windows
    // popped up over the screen.
    return findAll<Cell>(stage.get());
  }
};

TEST_F(Panes, RankRewardsPayTheGoldTimesTheServersFactorCutTowardZero) {
  SheetArenaRankRewardData row{};
  row.Gold = 20;
  // No factor has been pushed yet, so the sheet's gold is paid unchanged.
  EXPECT_EQ(ui::pvp::rankRewardGold(row), 20);
  // The factor is a percentage and the fraction is dropped, not rounded: 10 gold at 125 is 12.5
  // and pays 12, and 1 gold at 99 is 0.99 and pays nothing.
  for (const auto& [factor, gold, paid] :
       {std::tuple{"150", 20, 30}, {"125", 10, 12}, {"99", 1, 0}}) {
    server.push().InitSettings("arenaReward", factor);
    settle();
    row.Gold = gold;
    EXPECT_EQ(ui::pvp::rankRewardGold(row), paid) << factor;
  }
}

TEST_F(Panes, TheRulesNameTheBandOfTheRankAndARankWithoutOneShowsNoBand) {
  using ui::pvp::ArenaRulePane;
  // The arguments are the rank, then the band's first and last bound. Equal bounds name a single
  // rank, and a last bound of -1 marks the open band.
  EXPECT_EQ(ArenaRulePane::bandName(4, 4, 4), "rank 4");
  EXPECT_EQ(ArenaRulePane::bandName(5001, 5000, -1), "any rank below 5000");
  EXPECT_EQ(ArenaRulePane::bandName(30, 11, 50), "ranks 11 to 50");
  // The sample's bands: 100 is the last of 52 to 100; above it the open band; 51 none.
  EXPECT_EQ(data()->getArenaRankRewardByRank(100)->MinRank, 52);
  // The open band's MinRank is the last rank before it, not its first: 101 is the first rank
  // inside. That is why 5001 with a bound of 5000 reads "below 5000" above.
  EXPECT_EQ(data()->getArenaRankRewardByRank(101)->MinRank, 100);
  const auto covered = screen->add<ArenaRulePane>(30);
  ASSERT_TRUE(covered->bandText());
  EXPECT_EQ(covered->reward()->amounts().size(), 3U);
  const auto gap = screen->add<ArenaRulePane>(51);
  EXPECT_FALSE(gap->bandText());
  EXPECT_FALSE(gap->reward());
}

// The best rank beside the rank held: a newcomer placed in the arena since entering has no best
// recorded yet, and read "Best rank: 0" beside "Current rank: 60".
TEST_F(Panes, TheRulesBestRankIsTheRecordedOneAndNeverWorseThanOrNoneBesideTheRankHeld) {
  // A smaller number is a better rank. The recorded best is shown unless it is 0, meaning none
  // yet, or worse than the rank held: 20 recorded beside 12 held shows 12.
  for (const auto& [recorded, held, shown] :
       {std::tuple{9, 12, 9}, {12, 12, 12}, {0, 60, 60}, {20, 12, 12}}) {
    player()->ArenaHighestRank = recorded;
    const auto rules = screen->add<ui::pvp::ArenaRulePane>(held);
    const auto line = findAll<TitleImage>(rules).at(0);
    EXPECT_EQ(findAll<GameLabel>(line).at(0)->text(), Lang::Arena_HistoryBestRank());
    EXPECT_EQ(findAll<ImageNumbers>(line).at(0)->num(), shown) << recorded << " " << held;
    rules->removeFromParent();
  }
}

TEST_F(Panes, TheRankingShowsMedalsThenDigitsTheOwnNameGreenAndNoRewardOutsideTheBands) {
  windows()->popUp(make<ui::pvp::ArenaRankPane>());
  settle();
  RecordList<ArenaPlayerDB> ranks;
  // Rank 4 is made the player's own row below, and 51 falls in the gap between the sample's reward
  // bands.
  for (const int rank : {1, 2, 4, 51}) {
    const auto entry = ranks.emplace_back(make<ArenaPlayerDB>());
    entry->Rank = rank;
    entry->Name = "P" + std::to_string(rank);
    entry->Id = rank == 4 ? player()->entityId : EntityId(500 + rank);
  }
  server.take<request::RequestArenaRanks>().reply(ranks);
  settle();
  const auto rows = cells<ui::pvp::ArenaRankCell>();
  ASSERT_EQ(rows.size(), 4U);
  std::vector<std::string> medals;
  for (const auto& row : rows) medals.push_back(row->badge()->picture());
  // Ranks 4 and 51 have no medal picture, so their badges fall back to digits.
  EXPECT_THAT(medals, ElementsAre("images/rank_1", "images/rank_2", "", ""));
  EXPECT_EQ(rows[2]->name()->color(), 0x00FF00U);
  EXPECT_EQ(rows[0]->name()->color(), 0xFFFFFFU);
  EXPECT_EQ(rows[2]->reward()->amounts().size(), 3U);
  EXPECT_THAT(rows[3]->reward()->amounts(), IsEmpty());
}

TEST_F(Panes, TheArenaLogListsTheNewestTenFirstAndAnEmptyOrUnknownLogSaysSo) {
  const auto empty = screen->add<ArenaLogPane>();
  EXPECT_TRUE(empty->emptyText());
  EXPECT_TRUE(screen->add<ArenaLogPane>(ArenaLogPane::LadderLog)->emptyText());
  // Eleven fights, at times 100 to 1100, are one more than the list holds, so the oldest drops
  // out. The result i % 2 makes the newest, number 11, a 1, which the green check below relies on.
  for (int i = 1; i <= 11; ++i) server.push().AddArenaMessage(fight(100 * i, i % 2));
  settle();
  const auto log = screen->add<ArenaLogPane>();
  ASSERT_TRUE(log->list());
  EXPECT_EQ(log->list()->dataProvider().length(), 10);
  settle();
  const auto rows = cells<ArenaLogCell>();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front()->item()->Time, 1100);
  EXPECT_EQ(rows.front()->number()->color(), 0x00FF00U);
  // Arena fights have no team, so the label that a ladder row fills stays empty.
  EXPECT_TRUE(rows.front()->team()->text().empty());
  // Kind 3 matches no log, so the pane shows its empty text although the arena log has entries by
  // now.
  EXPECT_TRUE(screen->add<ArenaLogPane>(3)->emptyText());
}

TEST_F(Panes, ALadderFightShowsItsPointsAndTeamAndALossIsRed) {
  const auto entry = make<LadderMessageDB>();
  entry->Time = 100;
  entry->CombatResult = 2;
  entry->Rank = 7;
  entry->TeamIndex = 1;
  entry->LadderScore = 1215;
  server.push().InitLadderMessages({entry});
  settle();
  screen->add<ArenaLogPane>(ArenaLogPane::LadderLog);
  settle();
  const auto row = cells<ArenaLogCell>().at(0);
  // A ladder row shows the score in the place of the number, not the rank of 7 that is also set.
  EXPECT_EQ(row->number()->num(), 1215);
  EXPECT_EQ(row->number()->color(), 0xFF0000U);
  // The team's number word is a name, as the ladder's team badges and its ranking name it.
  EXPECT_EQ(row->team()->text(), "(Team Two)");
  // Team indexes count from zero, so index 1 above is "Two" and index 120 is team 121, written in
  // digits.
  EXPECT_EQ(ArenaLogCell::teamLabel(120), Common::Substitute(Lang::TeamIndex(), "121"));
}

TEST_F(Panes, ANewBestRankShowsTheOldAndTheNewWithTheRiseAndThePushedGold) {
  // The arguments are the new best, the best before and the gold. The rise is the difference
  // between the ranks: 57 - 40 = 17.
  windows()->popUp(make<ui::pvp::HistoryTopScore>(40, 57, 300));
  settle();
  // Each line's caption and number: the rank beaten is the best before, for the best is now 40.
  std::vector<std::pair<std::string, int>> lines;
  for (const auto& line : findAll<TitleImage>(stage.get())) {
    lines.emplace_back(findAll<GameLabel>(line).at(0)->text(),
                       findAll<ImageNumbers>(line).at(0)->num());
  }
  EXPECT_THAT(lines, ElementsAre(std::pair{std::string("Previous best: "), 57},
                                 std::pair{std::string("Current rank: "), 40}));
  EXPECT_TRUE(shows(" (↑17)"));
  EXPECT_TRUE(shows("300"));
  tap("OK");
  EXPECT_TRUE(findAll<ui::pvp::HistoryTopScore>(stage.get()).empty());
}

}  // namespace
}  // namespace pelor::test
