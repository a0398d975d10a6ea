/*
 * Checks the pop-up that offers to sell the junk in the bag. The fixture enters with two kinds of
 * junk in the item sheet, pushes bag counts from the server and asks for a fresh pane. The tests
 * then read the sale list, a flat run of id and count pairs, along with the total and the places
 * of the icons.
 */
#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/icons/IconNameBase.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/shops/SoldPane.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class JunkSale : public testing::Test, public TestUi {
 protected:
  JunkSale() {
    sheets.add(SheetItemData{.ID = 10, .Name = "Nail", .SellMoney = 100, .Icon = 1});
    sheets.add(SheetItemData{.ID = 12, .Name = "Banner", .SellMoney = 7, .Icon = 1});
    enter();
  }
  // A count replaces the one held before and is not added to it, and 0 takes the item out of the
  // sale. Items not named keep their counts from earlier calls.
  void bag(const std::vector<std::pair<int, int>>& counts) {
    for (const auto& [id, count] : counts) {
      server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    }
    settle();
  }
  // Closes earlier pop-ups first, so the pane found is the new one; null means that nothing was
  // offered.
  Ref<SoldPane> offered() {
    PopUpManager::removeAll();
    settle();
    offerJunkSale();
    settle();
    const auto panes = findAll<SoldPane>(stage.get());
    return panes.empty() ? nullptr : panes.front();
  }
};

TEST_F(JunkSale, JunkThatTheItemSheetLacksOffersNothing) {
  bag({{11, 3}});
  EXPECT_FALSE(offerJunkSale());
  settle();
  EXPECT_THAT(findAll<SoldPane>(stage.get()), IsEmpty());

  // Beside known junk it is left out of the sale.
  bag({{12, 4}});
  const auto pane = offered();
  ASSERT_TRUE(pane);
  EXPECT_THAT(pane->saleList(), ElementsAre(12, 4));
  // Four banners at 7 make 28; the three of item 11, still in the bag, add nothing.
  EXPECT_EQ(pane->total(), 28);
}

TEST_F(JunkSale, OneEntrySitsInTheMiddleTwoSideBySideAndAThirdUnderTheFirst) {
  sheets.add(SheetItemData{.ID = 11, .Name = "Bead", .SellMoney = 1, .Icon = 1});
  struct Case {
    std::vector<std::pair<int, int>> bag;
    std::vector<int> saleList;
  };
  for (const auto& [counts, saleList] :
       {Case{{{11, 3}}, {11, 3}}, Case{{{10, 2}, {11, 0}, {12, 5}}, {10, 2, 12, 5}},
        Case{{{10, 1}, {11, 1}, {12, 1}}, {10, 1, 11, 1, 12, 1}}}) {
    bag(counts);
    const auto pane = offered();
    ASSERT_TRUE(pane);
    EXPECT_THAT(pane->saleList(), ElementsAreArray(saleList));
    const auto icons = findAll<IconNameBase>(pane);
    ASSERT_EQ(icons.size(), saleList.size() / 2);
    const auto& first = icons.front();
    const double middle = first->x() + first->width() / 2;
    if (icons.size() == 1) {
      // The icon and its name, centred together.
      EXPECT_NEAR(middle, SoldPane::Width / 2, 100);
      continue;
    }
    EXPECT_EQ(icons[1]->y(), first->y());
    EXPECT_GT(icons[1]->x(), first->x() + first->width());
    if (icons.size() == 3) {
      EXPECT_EQ(icons[2]->x(), first->x());
      EXPECT_GT(icons[2]->y(), first->y() + first->height() * first->scaleY());
    }
  }
}

}  // namespace
}  // namespace pelor::test
