/*
 * Checks the tower's ranking pane, from the request it sends on opening to the cells it draws.
 * Each test opens the pane for a player with a given best level and answers the request by hand.
 * The list follows the order of the reply, while the player's own line takes the separate rank
 * sent with it.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/records/ClimbLevelRankDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/climb/ClimbRankCell.h"
#include "ui/climb/ClimbRankPane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

using ui::climb::ClimbRankCell;
using ui::climb::ClimbRankPane;

class ClimbRanks : public testing::Test, public TestUi {
 protected:
  // The best level must be set before the pane is built, since it decides whether there is an own
  // line: 0 means none.
  Ref<ClimbRankPane> open(int best) {
    const auto player = newPlayer();
    player->Name = "Ann";
    player->ClimbLevelTotalSerial = best;
    enter(player);
    const auto pane = make<ClimbRankPane>();
    windows()->popUp(pane);
    settle();
    return pane;
  }

  static Ref<ClimbLevelRankDB> entry(const std::string& name, int best) {
    const auto made = make<ClimbLevelRankDB>();
    made->Name = name;
    made->Level = 30;
    made->SerialId = best;
    return made;
  }
};

TEST_F(ClimbRanks, APlayerWhoHasNotClimbedSeesOnlyTheList) {
  const auto pane = open(0);
  EXPECT_FALSE(pane->ownCell());
  EXPECT_EQ(pane->list()->height(), 355);
  server.take<request::RequestClimbRanks>().reply(0, {});
  settle();
  EXPECT_EQ(pane->list()->dataProvider().length(), 0);
}

TEST_F(ClimbRanks, TheListIsRankedInTheServersOrderAndTheOwnLineTakesTheRepliedRank) {
  const auto pane = open(12);
  ASSERT_TRUE(pane->ownCell());
  // The own line takes 87 of the height that the list has without it, 355 - 268.
  EXPECT_EQ(pane->list()->height(), 268);
  const RecordList<ClimbLevelRankDB> sent = {entry("Bo", 40), entry("Cy", 30), entry("Di", 20),
                                             entry("Ed", 15), entry("Fa", 14), entry("Gu", 13)};
  // Rank 9 lies outside the six entries sent, so it cannot have been found by counting them.
  server.take<request::RequestClimbRanks>().reply(9, sent);
  settle();

  const auto cells = findAll<ClimbRankCell>(pane->list());
  ASSERT_GE(cells.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cells[i]->rank()->picture(), "images/rank_" + std::to_string(i + 1));
  }
  // Scrolled down, the cells that showed the pictures show the later places in digits.
  pane->list()->scrollToDisplayIndex(5);
  settle();
  std::vector<int> inDigits;
  for (const auto& cell : findAll<ClimbRankCell>(pane->list())) {
    // The list may hold spare cells that are hidden or have no badge yet; they say nothing about
    // the ranks on show.
    if (!cell->visible() || !cell->rank()) continue;
    if (cell->rank()->digits()) {
      // Cells are reused, so a badge that turns to digits has to drop the picture of its earlier
      // place.
      EXPECT_TRUE(cell->rank()->picture().empty());
      inDigits.push_back(cell->rank()->rank());
    }
  }
  // A superset, because the scrolled view may show further places in digits.
  EXPECT_THAT(inDigits, testing::IsSupersetOf({4, 5, 6}));

  const auto& own = pane->ownCell();
  EXPECT_EQ(own->rank()->rank(), 9) << "the reply's rank, not a place in the list";
  EXPECT_NE(own->nameLabel()->text().find("Ann"), std::string::npos);
  EXPECT_TRUE(shows("12"));
}

TEST_F(ClimbRanks, AnOwnLineThatTheServerLeavesUnrankedShowsNoPlace) {
  const auto pane = open(3);
  server.take<request::RequestClimbRanks>().reply(0, {entry("Bo", 40)});
  settle();
  const auto& badge = pane->ownCell()->rank();
  // Rank 0 stands for no place, so the badge shows neither picture nor digits.
  EXPECT_EQ(badge->rank(), 0);
  EXPECT_TRUE(badge->picture().empty());
  EXPECT_FALSE(badge->digits());
}

}  // namespace
}  // namespace pelor::test
