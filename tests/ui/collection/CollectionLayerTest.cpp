/*
 * Tests the book of entries that a player claims one after another as the campaign advances.
 * BookList is checked alone for which entries are listed and what a claim does to them; the window
 * is then driven by taps and hand-written replies. Two numbers on the player steer everything: the
 * id of the last entry claimed and the furthest level reached. An entry can be claimed when it is
 * the next by id and its level has been reached.
 */
#include <gmock/gmock.h>

#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetNewbieBooksData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/collection/BookList.h"
#include "ui/collection/CollectionCell.h"
#include "ui/collection/CollectionLayer.h"
#include "ui/collection/CollectionPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using ui::collection::BookList;
using ui::collection::CollectionCell;
using ui::collection::CollectionLayer;
using ui::collection::CollectionPane;

// A plain window to stand under the bag's id, so that a test can see whether it is left open.
class OtherWindow : public GameWindows {};

class NewbieBook : public testing::Test, public TestUi {
 protected:
  NewbieBook() {
    WindowTable::provide<CollectionLayer>(WindowIds::WINDOW_COLLECTION_LAYER);
    WindowTable::provide<OtherWindow>(WindowIds::WINDOW_BAGLAYER);
    sheets.add<SheetDungeonData>({{.ID = 1, .Name = "Green Vale of the North"}});
    std::vector<SheetDungeonLevelData> levels;
    std::vector<SheetNewbieBooksData> entries;
    // Entry n asks for the level with id 10 * n, so a player who has reached 20 meets the levels
    // of entries 1 and 2 but not of entry 3.
    for (int id = 1; id <= 10; ++id) {
      levels.push_back({.ID = id * 10, .DungeonId = 1, .Name = "Step " + std::to_string(id)});
      entries.push_back({.ID = id,
                         .LevelId = id * 10,
                         .Level = id,
                         .RewardId = id,
                         .Intro = "Intro " + std::to_string(id),
                         .Desc = "Desc"});
    }
    sheets.add(levels);
    sheets.add(entries);
    // Entry 1 gives two rewards, the others one.
    sheets.add<SheetRewardData>({{.ID = 1, .rewardType = 1, .RewardNum = 100},
                                 {.ID = 1, .rewardType = 2, .RewardNum = 5},
                                 {.ID = 2, .rewardType = 1, .RewardNum = 200}});
  }

  // Both values are set before entering: the id of the last entry claimed, 0 for none, and the id
  // of the furthest level reached.
  void enterWith(int claimed, int reached) {
    auto record = newPlayer();
    record->NewbieBookId = claimed;
    record->MaxNormalDungeonId = reached;
    enter(record);
    settle();
  }

  Ref<CollectionLayer> open() {
    windows()->open(WindowIds::WINDOW_COLLECTION_LAYER);
    host->currentWindow = WindowIds::WINDOW_COLLECTION_LAYER;
    settle();
    const auto found = findAll<CollectionLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  /// The cells from top to bottom, by their intro lines.
  std::vector<Ref<CollectionCell>> cells() const {
    auto found = findAll<CollectionCell>(frame);
    std::ranges::sort(found, {}, [](const auto& cell) { return cell->y(); });
    return found;
  }
  std::vector<std::string> intros() const {
    std::vector<std::string> texts;
    for (const auto& cell : cells()) texts.push_back(cell->introLabel()->text());
    return texts;
  }
};

// Reduces a list to its ids; the preview is kept apart from the entries and is not included.
std::vector<int> idsOf(const BookList& list) {
  std::vector<int> ids;
  for (const auto& entry : list.entries) ids.push_back(entry->ID);
  return ids;
}

TEST_F(NewbieBook, TheListShowsFourEntriesAndAPreviewAndMovesOnByIdAfterAClaim) {
  // The argument is the last id claimed, so the list starts one above it. The fifth entry is held
  // back as the preview and joins the list when a claim frees a place.
  BookList list = BookList::after(0);
  EXPECT_THAT(idsOf(list), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(list.preview, Optional(5));
  list.claimFirst();
  EXPECT_THAT(idsOf(list), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(list.preview, Optional(6));

  // Entries 7 to 10 fill the four places exactly, which leaves nothing for a preview.
  list = BookList::after(6);
  EXPECT_THAT(idsOf(list), ElementsAre(7, 8, 9, 10));
  EXPECT_EQ(list.preview, std::nullopt);
  // With no preview behind them, a claim brings nothing in.
  list.claimFirst();
  EXPECT_THAT(idsOf(list), ElementsAre(8, 9, 10));

  // Fewer than four entries are left, so the list is simply shorter, and after the last id it is
  // empty.
  list = BookList::after(8);
  EXPECT_THAT(idsOf(list), ElementsAre(9, 10));
  EXPECT_EQ(list.preview, std::nullopt);
  EXPECT_THAT(idsOf(BookList::after(10)), IsEmpty());
}

TEST_F(NewbieBook, TheNextEntryIsClaimedOnceItsLevelIsReachedAndOnlyItsButtonIsLive) {
  // Reaching 100 meets the level of all ten entries, so whatever is still locked below is locked
  // by the order of claims.
  enterWith(0, 100);
  const auto window = open();
  // The fifth cell is the preview, whose intro is masked.
  EXPECT_THAT(intros(), ElementsAre("Intro 1", "Intro 2", "Intro 3", "Intro 4", "???????"));
  auto first = cells().front();
  EXPECT_TRUE(first->isTurning());
  EXPECT_EQ(first->levelLabel()->color(), CollectionCell::reachedColor);
  EXPECT_EQ(first->introLabel()->color(), CollectionCell::introColor);
  EXPECT_EQ(cells()[1]->levelLabel()->color(), CollectionCell::greyColor);
  EXPECT_EQ(window->description()->text(), "\tDesc");
  EXPECT_EQ(window->rewardIcons().size(), 2u);
  EXPECT_TRUE(window->claimButton()->isEnabled());

  tap(cells()[1]);
  // Entry 2 has its level reached but is not next in order. It can be selected and read, but not
  // claimed.
  EXPECT_FALSE(window->claimButton()->isEnabled());
  EXPECT_EQ(window->rewardIcons().size(), 1u);
  // The preview takes no taps.
  tap(cells()[4]);
  // The selection stays on the second cell, where the tap before had put it.
  EXPECT_EQ(window->list()->selectedIndex(), 1);

  tap(cells()[0]);
  tap(window->claimButton());
  // The second tap falls while the first claim is unanswered and must not send another, so the
  // queue is empty once the first has been taken.
  tap(window->claimButton());
  auto claim = server.take<request::GetNewbieBooksReward>();
  EXPECT_EQ(claim.id, 1);
  EXPECT_THAT(server.requests(), IsEmpty());
  claim.reply(0);
  settle();
  EXPECT_TRUE(shows("Claimed!"));
  // The player's id moves on with the successful reply. The window then shows the list from entry
  // 2, and entry 5 steps out of the preview.
  EXPECT_EQ(player()->NewbieBookId, 1);
  EXPECT_THAT(intros(), ElementsAre("Intro 2", "Intro 3", "Intro 4", "Intro 5", "???????"));
  EXPECT_TRUE(cells().front()->isTurning());
  // The new first entry is selected and its level is reached, so the button is ready for the next
  // claim.
  EXPECT_TRUE(window->claimButton()->isEnabled());

  // A refusal changes nothing.
  tap(window->claimButton());
  // Any claim that is refused must leave both the player's id and the list as they were, so that
  // it can be tried again.
  server.take<request::GetNewbieBooksReward>().reply(-1);
  settle();
  EXPECT_EQ(player()->NewbieBookId, 1);
  EXPECT_THAT(intros(), ElementsAre("Intro 2", "Intro 3", "Intro 4", "Intro 5", "???????"));
}

TEST_F(NewbieBook, AnEntryBeyondTheCampaignIsRedAndCannotBeClaimed) {
  // The next entry is 3, whose level id is 30, beyond the 20 reached.
  enterWith(2, 20);
  const auto window = open();
  const auto first = cells().front();
  EXPECT_EQ(first->introLabel()->text(), "Intro 3");
  EXPECT_EQ(first->levelLabel()->color(), CollectionCell::unreachedColor);
  // The place joins the name of the dungeon and the name of the level with a dash.
  EXPECT_EQ(first->nameLabel()->text(), "Green Vale of the North-Step 3");
  // A long place keeps within its cell.
  EXPECT_LE(first->nameLabel()->x() + first->nameLabel()->width(), CollectionCell::Width);
  EXPECT_FALSE(first->isTurning());
  EXPECT_FALSE(window->claimButton()->isEnabled());
}

TEST_F(NewbieBook, ClaimingTheLastEntryClosesTheWindowAndAFinishedBookShowsNothingToClaim) {
  // With nine entries claimed only the tenth is left, so its claim empties the book.
  enterWith(9, 100);
  auto window = open();
  EXPECT_THAT(intros(), ElementsAre("Intro 10"));
  tap(window->claimButton());
  server.take<request::GetNewbieBooksReward>().reply(0);
  settle();
  EXPECT_EQ(player()->NewbieBookId, 10);
  EXPECT_THAT(findAll<CollectionLayer>(frame), IsEmpty());

  // A finished book can still be opened. It has no entry to select, so there is no button at all
  // and the description is blank.
  window = open();
  ASSERT_TRUE(window);
  EXPECT_THAT(intros(), IsEmpty());
  EXPECT_FALSE(window->claimButton());
  EXPECT_EQ(window->description()->text(), "");
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(NewbieBook, ALateClaimOfTheLastEntryLeavesTheWindowOpenedSinceAlone) {
  enterWith(9, 100);
  const auto window = open();
  tap(window->claimButton());
  // The claim is still unanswered when its window closes and another one opens.
  windows()->closeWindow();
  windows()->open(WindowIds::WINDOW_BAGLAYER);
  settle();
  // The late reply still counts for the player, but closing whatever window is current would now
  // shut the wrong one.
  server.take<request::GetNewbieBooksReward>().reply(0);
  settle();
  EXPECT_EQ(player()->NewbieBookId, 10);
  EXPECT_THAT(findAll<OtherWindow>(frame), testing::SizeIs(1));
}

TEST_F(NewbieBook, TheHeaderStripOpensTheBook) {
  enterWith(0, 100);
  const auto strip = screen->add<CollectionPane>({.x = 20, .y = 20});
  settle();
  EXPECT_EQ(strip->introLabel()->text(), "");
  tap(strip);
  settle();
  EXPECT_THAT(findAll<CollectionLayer>(frame), testing::SizeIs(1));
}

}  // namespace
}  // namespace pelor::test
