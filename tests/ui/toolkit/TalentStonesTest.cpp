/*
 * Checks how gear from the bag is broken down into talent stones, from choosing counts to the
 * request sent and the reply. The fixture fills the item sheets and enters the game; each test
 * then pushes bag contents, opens the pane and moves counts between its source and chosen lists.
 * The lists' data is read back as pairs of id and count, so both order and amounts are compared.
 * The count picker is also tested by itself, with a callback that records what was chosen.
 */
#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/items/EquipDecompositionPane.h"
#include "ui/toolkit/items/ItemCell.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int axe = 101;
constexpr int bow = 205;
constexpr int single = 301;

class TalentStones : public testing::Test, public TestUi {
 protected:
  TalentStones() {
    // Axe, Bow and Ring differ in TalentStoneValue, so a total tells which of them were counted.
    // Potion sets none, and the tests expect it to stay out of the source list.
    sheets.add<SheetItemData>(
        {{.ID = axe, .Name = "Axe", .Type = 1, .TalentStoneValue = 5, .Quality = 2, .Icon = 1},
         {.ID = bow, .Name = "Bow", .Type = 2, .TalentStoneValue = 7, .Quality = 4, .Icon = 2},
         {.ID = single, .Name = "Ring", .Type = 3, .TalentStoneValue = 9, .Quality = 3, .Icon = 80},
         {.ID = 14, .Name = "Talent Stone", .Type = 6, .Icon = 14},
         {.ID = 50, .Name = "Potion", .Type = 6, .Icon = 21}});
    // Six more convertible kinds: with the single ring they make seven, one above the limit of
    // six.
    for (int id = 401; id <= 406; ++id)
      sheets.add(
          SheetItemData{.ID = id, .Name = "Gear", .Type = 1, .TalentStoneValue = 1, .Icon = 1});
    enter();
  }

  // The count is the new total of the stack, not an addition: give(bow, 4) followed by give(bow,
  // 2) leaves 2 bows.
  void give(int itemId, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(itemId, count), 0);
    settle();
  }

  Ref<TalentStoneGetPane> open() {
    pane = make<TalentStoneGetPane>();
    windows()->popUp(pane);
    settle();
    return pane;
  }

  // Reads the list's data, not its drawn cells. The list must exist: with nothing convertible the
  // pane has no source list, and this would dereference null.
  static std::vector<std::pair<int, int>> entries(const Ref<GameList>& list) {
    std::vector<std::pair<int, int>> shown;
    const ListCollection& items = list->dataProvider();
    for (int place = 0; place < items.length(); ++place) {
      const auto item = items.at<ItemDB>(place);
      shown.emplace_back(item->Id.value(), item->Num.value());
    }
    return shown;
  }

  // Returns an empty Ref when no cell shows the item, which is how a test sees that a kind has
  // left a list.
  Ref<ItemCell> cellOf(const Ref<GameList>& list, int itemId) const {
    for (const auto& cell : findAll<ItemCell>(list)) {
      if (cell->item() && cell->item()->Id == itemId) return cell;
    }
    return {};
  }

  /// Taps the tile and, if the picker opens, picks the count.
  void pick(const Ref<GameList>& list, int itemId, int count, bool byDecrease = false) {
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
    const auto cell = cellOf(list, itemId);
    ASSERT_TRUE(cell);
    if (byDecrease) {
      tap(cell->decreaseButton());
    } else {
      cell->TriggeredHander();
      settle();
    }
    const auto pickers = findAll<EquipDecompositionPane>(Global::propUpSp());
    // Without a picker the count goes unused: picking the single ring with 99 still moves one.
    if (pickers.empty()) return;
    // The picker ignores its OK until its selector is ready, so the wait must come before the
    // count is set and confirmed.
    advance(0.5);
    pickers.front()->selector()->setCurrent(count);
    pickers.front()->onOk();
    settle();
  }

  Ref<TalentStoneGetPane> pane;
};

TEST_F(TalentStones, TheSourceListsConvertibleKindsByCountAndChoosingMovesCountsBetweenTheLists) {
  give(axe, 3);
  give(bow, 8);
  give(50, 9);
  open();
  EXPECT_THAT(entries(pane->sourceList()), ElementsAre(Pair(bow, 8), Pair(axe, 3)));

  // Taking 5 of 8 bows leaves 3, level with the axes, and the bow stays first. The value is 5 × 7
  // = 35.
  pick(pane->sourceList(), bow, 5);
  EXPECT_THAT(entries(pane->sourceList()), ElementsAre(Pair(bow, 3), Pair(axe, 3)));
  EXPECT_THAT(entries(pane->chosenList()), ElementsAre(Pair(bow, 5)));
  EXPECT_EQ(pane->choiceValue(), 35);

  // The whole stack leaves the source; the picker of the chosen tile replaces the count.
  pick(pane->sourceList(), axe, 3);
  EXPECT_THAT(entries(pane->sourceList()), ElementsAre(Pair(bow, 3)));
  pick(pane->chosenList(), axe, 1, true);
  EXPECT_THAT(entries(pane->chosenList()), ElementsAre(Pair(bow, 5), Pair(axe, 1)));
  EXPECT_THAT(entries(pane->sourceList()), ElementsAre(Pair(bow, 3), Pair(axe, 2)));
  // A count of 0 removes the tile, and its 5 bows rejoin the 3 in the source. One axe remains
  // chosen, worth 5.
  pick(pane->chosenList(), bow, 0, true);
  EXPECT_THAT(entries(pane->chosenList()), ElementsAre(Pair(axe, 1)));
  EXPECT_THAT(entries(pane->sourceList()), ElementsAre(Pair(bow, 8), Pair(axe, 2)));
  EXPECT_EQ(pane->choiceValue(), 5);
}

TEST_F(TalentStones, AnItemHeldOnceMovesWithoutThePickerAndASeventhKindIsRefused) {
  give(single, 1);
  for (int id = 401; id <= 406; ++id) give(id, 2);
  open();
  pick(pane->sourceList(), single, 99);
  EXPECT_THAT(entries(pane->chosenList()), ElementsAre(Pair(single, 1)));
  EXPECT_FALSE(cellOf(pane->sourceList(), single));
  // Each of these is held twice, so the picker opens and one stays in the source. The ring and
  // these five fill the six places.
  for (int id = 401; id <= 405; ++id) pick(pane->sourceList(), id, 1);
  EXPECT_EQ(entries(pane->chosenList()).size(), 6u);
  pick(pane->sourceList(), 406, 1);
  EXPECT_TRUE(shows("No more than six kinds at once."));
  EXPECT_EQ(entries(pane->chosenList()).size(), 6u);

  pick(pane->chosenList(), single, 0, true);
  EXPECT_THAT(entries(pane->sourceList()).back(), Pair(single, 1));
}

TEST_F(TalentStones, ConvertingSendsThePairsInTheChosenOrderOnceAndEmptiesTheChoiceOnSuccess) {
  give(axe, 3);
  give(bow, 4);
  open();
  tap(pane->convertButton());
  EXPECT_THAT(server.requests(), IsEmpty());

  // The axe is chosen first although the source lists the larger bow stack first, so the request's
  // order can only come from the choosing.
  pick(pane->sourceList(), axe, 3);
  pick(pane->sourceList(), bow, 1);
  tap(pane->convertButton());
  // The second tap falls while the first request is unanswered and must send nothing.
  tap(pane->convertButton());
  auto convert = server.take<request::ConvertTalentStone>();
  EXPECT_THAT(convert.items, ElementsAre(axe, 3, bow, 1));
  EXPECT_THAT(server.requests(), IsEmpty());
  // The choice is locked while the reply is awaited: neither list may drift from what was sent.
  pick(pane->sourceList(), bow, 2);
  EXPECT_THAT(entries(pane->chosenList()), ElementsAre(Pair(axe, 3), Pair(bow, 1)));
  // The chosen gear is worth 3 × 5 + 1 × 7 = 22.
  convert.reply(0, 22);
  settle();
  EXPECT_THAT(entries(pane->chosenList()), IsEmpty());
  EXPECT_EQ(pane->choiceValue(), 0);
  EXPECT_THAT(entries(pane->sourceList()), ElementsAre(Pair(bow, 3)));
}

TEST_F(TalentStones, ThePickerRefusesMoreThanTheBagHoldsAndItsOkWaitsForTheSelector) {
  give(bow, 4);
  int chosen = -1;
  const auto owner = make<Object>();
  const auto picker = make<EquipDecompositionPane>(
      ItemDB::Item(bow, 4), Callback<void(int)>(owner, [&](int n) { chosen = n; }));
  windows()->toopTip(picker);
  picker->onOk();
  EXPECT_EQ(chosen, -1);
  advance(0.5);
  EXPECT_EQ(picker->selector()->current(), 4);
  // The bag shrinks behind the open picker, which still stands at 4. The OK compares with the bag
  // as it is now, so 4 is refused and 2 accepted.
  give(bow, 2);
  picker->onOk();
  EXPECT_EQ(chosen, -1);
  picker->selector()->setCurrent(2);
  picker->onOk();
  EXPECT_EQ(chosen, 2);
}

TEST_F(TalentStones, NothingConvertibleSaysSo) {
  give(50, 3);
  open();
  EXPECT_FALSE(pane->sourceList());
  EXPECT_TRUE(shows("You have no gear to break down."));
  // Sorting must cope with the absent list.
  pane->sort(2);
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The picker's parchment is its own: a tap on it between the controls leaves the picker open, and
// only a tap on the dark beside it dismisses it, choosing nothing.
TEST_F(TalentStones, ATapOnThePickersParchmentLeavesItOpenAndOneBesideItDismissesIt) {
  give(bow, 4);
  int chosen = -1;
  const auto owner = make<Object>();
  const auto picker = make<EquipDecompositionPane>(
      ItemDB::Item(bow, 4), Callback<void(int)>(owner, [&](int n) { chosen = n; }));
  windows()->toopTip(picker);
  advance(0.5);
  tap(picker->localToGlobal({230, 120}));
  // The wait gives a wrongly started dismissal time to finish, so that the check would notice it.
  advance(0.5);
  EXPECT_TRUE(PopUpManager::isPopUp(picker));
  tap(Point{10, 10});
  advance(0.5);
  EXPECT_FALSE(PopUpManager::isPopUp(picker));
  EXPECT_EQ(chosen, -1);
}

}  // namespace
}  // namespace pelor::test
