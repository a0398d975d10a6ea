/*
 * Drives the designation window on a test stage with a scripted server behind it. The fixture
 * fills the sheets first; each test then builds a player through openOwning, taps cells and the
 * button, and reads back marks, labels and outgoing requests. Requests wait in the server until a
 * test takes and answers them, so the state between a tap and its reply can be checked too.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetDesignationPropData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/designation/DesigationContent.h"
#include "ui/designation/DesignationCell.h"
#include "ui/designation/DesignationLayer.h"
#include "ui/designation/DesignationList.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::designation::DesignationCell;
using ui::designation::DesignationLayer;

class Designations : public testing::Test, public TestUi {
 protected:
  // Kind 1 takes its heading from DesignationTitle2 and kind 2 from DesignationTitle3, so the
  // heading's number is the kind plus one.
  Designations() {
    sheets.setText("DesignationKind", "Listed under {0}");
    sheets.setText("DesignationTitle2", "Honours");
    sheets.setText("DesignationTitle3", "Renown");
    WindowTable::provide<DesignationLayer>(WindowIds::WINDOW_DESIGNATION_LAYER);
    sheets.add<SheetPropTypeData>({{.ID = 5, .Name = "Health"}, {.ID = 6, .Name = "Attack"}});
    // Title 3 has two bonuses and title 7 just one, so going from 3 to 7 must clear a row that is
    // left over.
    sheets.add<SheetDesignationPropData>({{.ID = 3, .PropId = 5, .Value = 100},
                                          {.ID = 3, .PropId = 6, .Value = 7},
                                          {.ID = 7, .PropId = 6, .Value = 30}});
    // Kind 3 belongs to neither tab, and title 5 gets a name long enough to strain its row.
    for (const auto& [id, kind] :
         {std::pair(3, 1), std::pair(5, 1), std::pair(7, 1), std::pair(8, 2), std::pair(9, 3)}) {
      sheets.add<SheetDesignationData>(
          {.ID = id,
           .Name = id == 5 ? "Keeper of the Long Winter's Flame" : "Title " + std::to_string(id),
           .Icon = 1,
           .GroupID = id,
           .UrlType = kind,
           .Descrip = "About " + std::to_string(id)});
    }
  }

  // The record is complete before the player enters, and the window opens last. A worn value of 0
  // means that no title is worn.
  void openOwning(std::vector<int> owned, int worn) {
    const auto record = newPlayer();
    for (const int id : owned) record->Designations.push_back(id);
    record->DesignationId = worn;
    enter(record);
    windows()->open(WindowIds::WINDOW_DESIGNATION_LAYER);
    settle();
  }

  Ref<DesignationLayer> layer() const { return findAll<DesignationLayer>(frame).at(0); }

  // An id that the current tab doesn't list gives an empty Ref, so choose() needs the right tab to
  // be open first.
  Ref<DesignationCell> cellOf(int id) const {
    for (const auto& cell : findAll<DesignationCell>(frame)) {
      if (cell->item()->ID == id) return cell;
    }
    return {};
  }

  std::vector<int> listed() const {
    std::vector<int> ids;
    for (const auto& cell : findAll<DesignationCell>(frame)) ids.push_back(cell->item()->ID);
    return ids;
  }

  std::string buttonLabel() const { return layer()->content()->button()->label(); }

  void choose(int id) {
    tap(cellOf(id));
    settle();
  }
};

TEST_F(Designations, MarksAndTheButtonFollowWhatIsWornOwnedOrLacking) {
  openOwning({3, 7}, 7);
  EXPECT_THAT(listed(), ElementsAre(3, 5, 7)) << "kind 1, in sheet order";
  EXPECT_THAT(server.requests(), IsEmpty()) << "nothing is asked at opening";
  EXPECT_EQ(layer()->content()->sheet()->ID, 3) << "the first one is chosen";
  EXPECT_TRUE(cellOf(7)->wornMark());
  EXPECT_FALSE(cellOf(3)->wornMark());
  EXPECT_FALSE(cellOf(3)->lock());
  EXPECT_TRUE(cellOf(5)->lock());
  // A long name keeps within its row, clear of the lock.
  const auto& lockedName = *cellOf(5)->nameLabel();
  // The lock stands left of the name: the name has to start at or after the lock's right edge and
  // still end within the cell.
  EXPECT_GE(lockedName.x(), cellOf(5)->lock()->x() + cellOf(5)->lock()->width());
  EXPECT_LE(lockedName.x() + lockedName.width(), DesignationCell::Width);
  EXPECT_EQ(buttonLabel(), Lang::DesignationButton2());
  EXPECT_TRUE(shows("Health:"));
  EXPECT_TRUE(shows("+100"));

  choose(7);
  EXPECT_EQ(buttonLabel(), Lang::DesignationButton1());
  EXPECT_FALSE(shows("Health:")) << "the labels of a longer bonus go";
  choose(5);
  EXPECT_EQ(buttonLabel(), Lang::DesignationButton());
  // On a title the player lacks, the button answers with a message and sends no request.
  tap(layer()->content()->button());
  settle();
  EXPECT_TRUE(shows(Lang::DesignationMsg()));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Designations, WearingAndTakingOffAskOnceAndMoveTheMarks) {
  openOwning({3, 7}, 7);
  tap(layer()->content()->button());
  // The first request is still unanswered here, so this second tap must add nothing; taking the
  // one request leaves the queue empty.
  tap(layer()->content()->button());
  auto change = server.take<request::ChangeDesignationId>();
  EXPECT_EQ(change.id, 3);
  EXPECT_THAT(server.requests(), IsEmpty());
  change.reply(0);
  settle();
  EXPECT_EQ(player()->DesignationId, 3);
  EXPECT_TRUE(cellOf(3)->wornMark());
  EXPECT_FALSE(cellOf(7)->wornMark());
  EXPECT_TRUE(shows("Title 3")) << "the toast names it";
  EXPECT_EQ(buttonLabel(), Lang::DesignationButton1());

  tap(layer()->content()->button());
  // This 5 is a result code, not a title: 0 accepts and anything else here refuses. The button has
  // to work again after a refusal, as the next tap shows.
  server.take<request::ChangeDesignationId>().reply(5);
  settle();
  EXPECT_EQ(player()->DesignationId, 3) << "a refusal changes nothing";
  tap(layer()->content()->button());
  change = server.take<request::ChangeDesignationId>();
  // Taking a title off is the same request with id 0. The title stays owned, so the label returns
  // to the one for wearing it.
  EXPECT_EQ(change.id, 0);
  change.reply(0);
  settle();
  EXPECT_EQ(player()->DesignationId, 0);
  EXPECT_FALSE(cellOf(3)->wornMark());
  EXPECT_EQ(buttonLabel(), Lang::DesignationButton2());
}

TEST_F(Designations, AGrantLiftsTheLockAndTheOtherKindKeepsTheDetail) {
  openOwning({}, 0);
  EXPECT_TRUE(cellOf(5)->lock());
  // The grant arrives while the window is open, so the lock must go without reopening it.
  server.push().UpdateDesignation(5);
  settle();
  EXPECT_FALSE(cellOf(5)->lock());

  choose(5);
  layer()->kinds()->setSelectedIndex(1);
  settle();
  EXPECT_THAT(listed(), ElementsAre(8)) << "kind 3 is listed under neither tab";
  // Title 5 isn't in the second tab's list, so no row is selected although the detail still shows
  // it.
  EXPECT_EQ(layer()->kinds()->list()->selectedIndex(), -1);
  EXPECT_EQ(layer()->content()->sheet()->ID, 5);
  EXPECT_TRUE(shows("Listed under Honours")) << "the detail kept from the first tab names it";
  choose(8);
  EXPECT_TRUE(shows("Listed under Renown"));
  EXPECT_FALSE(shows("Listed under Honours"));
  layer()->kinds()->setSelectedIndex(0);
  settle();
  EXPECT_EQ(layer()->kinds()->list()->selectedIndex(), -1);
  EXPECT_TRUE(shows("Listed under Renown"));
  choose(5);
  // Title 5 is second among 3, 5 and 7, hence index 1.
  EXPECT_EQ(layer()->kinds()->list()->selectedIndex(), 1);
}

}  // namespace
}  // namespace pelor::test
