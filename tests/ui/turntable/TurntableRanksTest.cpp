/*
 * Drives the turntable's ranking and winners pane against a scripted server and checks what its
 * rows, header and tabs then show. The fixture pushes an event with its reward bands before a pane
 * exists; each test then opens a pane and answers its requests for the player's info and for the
 * rank list by hand. Holders from the reply are merged with the bands into fifty rows, so an
 * expected value can come from a holder, from a band or from the place number alone. Winners are
 * answered after a tap on the second tab.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/ResourceInfoDB.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/records/TurntableRankRewardDB.h"
#include "game/records/TurntableWinnerDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/turntable/TurnTablePlayersPane.h"
#include "ui/turntable/TurnTableRankCell.h"
#include "ui/turntable/TurnTableRankPane.h"
#include "ui/turntable/WinnerListCell.h"
#include "ui/turntable/WinnerListPane.h"

namespace pelor::test {
namespace {

using ui::turntable::TurnTablePlayersPane;
using ui::turntable::TurnTableRankCell;
using ui::turntable::WinnerListCell;

// The score is derived from the rank, so a row's expected score follows from its place: rank 1
// gives 999, rank 3 gives 997 and rank 11 gives 989. Without a name the holder is called after its
// id, so id 5 becomes "P5", which tells two holders of one rank apart.
Ref<TurntablePlayerRankDB> holder(std::uint64_t id, int rank, std::string name = "") {
  return record<TurntablePlayerRankDB>([&](auto& row) {
    row.Id = EntityId(id);
    row.Name = name.empty() ? "P" + std::to_string(id) : name;
    row.Score = 1000 - rank;
    row.Rank = rank;
  });
}

// A maxRank of 0 leaves the band open at the top, which is how the fixture's last band covers
// place 13. The reward amounts count up from 10.
Ref<TurntableRankRewardDB> band(int minRank, int maxRank, int minScore, int rewards) {
  return record<TurntableRankRewardDB>([&](auto& row) {
    row.minRank = minRank;
    row.maxRank = maxRank;
    row.minScore = minScore;
    for (int i = 0; i < rewards; ++i) row.rewards.push_back(ResourceDB::create(2, 10 + i));
  });
}

/// What a label shows, without its markup.
std::string plain(const Ref<DisplayObject>& label) {
  // Only the first text counts, and a label without any gives an empty string instead of an index
  // past the end.
  const auto texts = textsWithin(label);
  return texts.empty() ? "" : texts[0];
}

class TurntableRanks : public testing::Test, public TestUi {
 protected:
  TurntableRanks() {
    enter();
    // Places 1-2 win five rewards, 3-10 one (the overlapping band comes second), 11 and 12
    // nothing, and 13 on two.
    server.push().UpdateTurntableInfo(
        now() - 60, now() + 3600, now() + 7200, 100, 0, "", "", {},
        {band(1, 2, 500, 5), band(3, 10, 200, 1), band(4, 6, 1, 2), band(13, 0, 50, 2)}, 0, 0);
    settle();
  }

  // The pane is popped up directly, not through a window id. Callers take the info request and the
  // ranks request next, since both are pending once this returns.
  Ref<TurnTablePlayersPane> open() {
    const auto pane = make<TurnTablePlayersPane>();
    windows()->popUp(pane);
    settle();
    return pane;
  }

  /// The rows, drawn one by one, of the place shown at `place`.
  Ref<TurnTableRankCell> rowOf(const TurnTablePlayersPane& pane, int place) {
    const auto& list = pane.rankPane()->list();
    // Display indices start at 0 and places at 1. The row has to be scrolled into view and settled
    // before the search, because the list may not have a cell for it until then.
    list->scrollToDisplayIndex(place - 1);
    settle();
    for (const auto& row : findAll<TurnTableRankCell>(list)) {
      if (row->index() == place - 1) return row;
    }
    // Callers assert on the result before they use it.
    return nullptr;
  }
};

TEST_F(TurntableRanks, FiftyPlacesTakeTheFirstHolderOfEachAndLeaveTheRestVacant) {
  const auto pane = open();
  // A refused info request leaves the header empty, yet the rank list is still filled from its own
  // reply.
  server.take<request::RequestTurntableInfo>().reply(1, 0, 0, 0, 0);
  EXPECT_EQ(pane->rankPane()->header()->text(), "");
  // Out of range, a second holder of 5 and an absent entry show nowhere.
  server.take<request::RequestTurntableRanks>().reply(
      0, {holder(9, 51), holder(8, 0), holder(7, -2), holder(1, 1), holder(3, 3), holder(5, 5),
          holder(6, 5), nullptr});
  settle();
  const auto& rows = pane->rankPane()->list()->dataProvider();
  ASSERT_EQ(rows.length(), 50);
  std::string held;
  for (int i = 0; i < rows.length(); ++i) {
    // An entry is either a holder's record or, for a vacant place, the bare place number as an
    // int, so the failed cast skips the vacancies.
    if (const auto entry = rows.itemAt(i).tryAs<Ref<TurntablePlayerRankDB>>()) {
      held += std::to_string((*entry)->Rank.value()) + ":" + (*entry)->Name + " ";
    }
  }
  // Ids 5 and 6 both claim rank 5, and the one listed first keeps it.
  EXPECT_EQ(held, "1:P1 3:P3 5:P5 ");
  EXPECT_EQ(rows.itemAt(49).as<int>(), 50);
}

TEST_F(TurntableRanks, RowsShowHoldersOrVacanciesWithTheirBandsRewards) {
  const auto pane = open();
  server.take<request::RequestTurntableInfo>().reply(0, 0, 0, 0, 0);
  server.take<request::RequestTurntableRanks>().reply(
      0, {holder(TestModel::playerId.value(), 1, "Ann"),
          holder(2, 3, "<font color='#ff0000'>Bad</font>"), holder(4, 11)});
  settle();

  struct Case {
    int place;
    std::string name;
    Rgb color;
    std::string title;
    std::string value;
    std::size_t icons;
  };
  // Place 1 has five rewards in its band but shows three icons, the most a row draws here. A held
  // place shows the holder's own score, a vacant one the least score of its band, so place 2 reads
  // 500. Green marks the player's own row and vacancies, white the other holders.
  for (const Case& c : {
           Case{1, "S1.Ann", AssetsPack::LABEL_GREEN, Lang::LimitedCurrentScore(), "999", 3},
           {2, Lang::Vacancy(), AssetsPack::LABEL_GREEN, Lang::MinScore(), "500", 3},
           {3, "S0.<font color='#ff0000'>Bad</font>", AssetsPack::LABEL_WHITE,
            Lang::LimitedCurrentScore(), "997", 1},
           // Held and vacant places that no band covers show neither least score nor rewards.
           {11, "S0.P4", AssetsPack::LABEL_WHITE, Lang::LimitedCurrentScore(), "989", 0},
           {12, Lang::Vacancy(), AssetsPack::LABEL_GREEN, Lang::MinScore(), "", 0},
           {13, Lang::Vacancy(), AssetsPack::LABEL_GREEN, Lang::MinScore(), "50", 2},
       }) {
    SCOPED_TRACE(c.place);
    const auto row = rowOf(*pane, c.place);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->badge()->rank(), c.place);
    // The tags in the name at place 3 must survive as literal text: were they taken as markup, the
    // plain text would be just "S0.Bad".
    EXPECT_EQ(plain(row->name()), c.name);
    EXPECT_EQ(row->name()->color(), c.color);
    EXPECT_EQ(row->score()->title(), c.title);
    EXPECT_EQ(row->score()->value(), c.value);
    EXPECT_EQ(row->rewards().size(), c.icons);
  }
}

TEST_F(TurntableRanks, TheHeaderCountsTheSpendingWithoutWrapping) {
  player()->Gold = 42;
  const auto pane = open();
  // At 100 gold a spin, a score of 30,000,000 makes 3,000,000,000 gold spent, more than a signed
  // 32-bit int can hold. Rank 0 reads as not being on the ranking.
  server.take<request::RequestTurntableInfo>().reply(0, 0, 30'000'000, 0, 0);
  server.take<request::RequestTurntableRanks>().reply(0, {});
  settle();
  const auto header = pane->rankPane()->header();
  EXPECT_EQ(plain(header), Lang::CostGold() + "3000000000  " + Lang::MyGlod() + "42  " +
                               Lang::LimitedCurrentRank() + Lang::NotonRank() + "  " +
                               Lang::LimitedCurrentScore() + "30000000");
  // Every place vacant.
  EXPECT_EQ(pane->rankPane()->list()->dataProvider().itemAt(0).as<int>(), 1);
}

TEST_F(TurntableRanks, EachTabAsksOnceAndTheWinnersShowInLocalTime) {
  runtime.clock().setUtcOffsetMillis(2 * 3'600'000);
  const auto pane = open();
  server.take<request::RequestTurntableInfo>().reply(0, 4, 9, 0, 0);
  server.take<request::RequestTurntableRanks>().reply(0, {});
  tap(pane->tabs()->tabs().at(1));
  // 07:05 UTC on 3 March 2026, 09:05 two hours east.
  const int won = 1'772'521'500;
  // A result of 2 still lists its entries, whereas a result of 1 shows the notice even when the
  // reply carries a winner.
  server.take<request::RequestTurntableWinner>().reply(2,
                                                       {record<TurntableWinnerDB>([&](auto& row) {
                                                          row.Id = EntityId(5);
                                                          row.Name = "Bo";
                                                          row.WinGold = 777;
                                                          row.WinTime = won;
                                                        }),
                                                        nullptr});
  settle();
  const auto cells = findAll<WinnerListCell>(pane->winnerPane()->list());
  // The null entry gets no cell.
  ASSERT_EQ(cells.size(), 1U);
  EXPECT_EQ(cells[0]->date()->text(), Common::Substitute(Lang::DateString3(), 3, 3, 9, 5));
  EXPECT_EQ(cells[0]->name()->text(), "S0.Bo");
  EXPECT_FALSE(pane->winnerPane()->noWinner());

  // Going back to the ranks and again to the winners must reuse the answers already received.
  tap(pane->tabs()->tabs().at(0));
  tap(pane->tabs()->tabs().at(1));
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(TurntableRanks, NoWinnersShowTheirNotice) {
  // The notice must appear both for a refusal that carries an entry and for a success with an
  // empty list.
  for (const auto& [result, winners] :
       {std::pair{1, RecordList<TurntableWinnerDB>{record<TurntableWinnerDB>([](auto&) {})}},
        {0, RecordList<TurntableWinnerDB>{}}}) {
    const auto pane = open();
    server.take<request::RequestTurntableInfo>().reply(0, 0, 0, 0, 0);
    server.take<request::RequestTurntableRanks>().reply(0, {});
    tap(pane->tabs()->tabs().at(1));
    server.take<request::RequestTurntableWinner>().reply(result, winners);
    settle();
    EXPECT_TRUE(pane->winnerPane()->noWinner());
    EXPECT_TRUE(shows(Lang::NoWinner()));
    // Closing the pane keeps the first pass's notice from satisfying the check in the second.
    tap(pane->closeButton());
  }
}

}  // namespace
}  // namespace pelor::test
