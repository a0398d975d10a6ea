/*
 * Runs a GroupedList of 200 by 200 through binding, selection, scrolling, paging and grouping.
 * show gives it a row class and the numbers from 0 up, then advances a frame so that there are
 * rows to tap or measure. NumberRow has a fixed size and counts how many rows are made and how
 * often one is given data, which tells whether rows are reused. UnevenRow has a height that is
 * known only once it is given its item.
 */
#include <numeric>

#include "engine/controls/list/GroupedList.h"
#include "engine/controls/list/List.h"
#include "engine/display/Quad.h"
#include "tests/engine/controls/EventCounter.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

class NumberRow : public RowOf<int> {
 public:
  // Static because the list creates the rows itself; the fixture sets both counters to 0, or they
  // would carry over from test to test.
  static inline int made = 0;
  static inline int commits = 0;

  double width() const override { return 100; }
  double height() const override { return 40; }

 protected:
  void initialize() override { ++made; }
  void commitData() override { ++commits; }
};

/// Every third row is twice as high.
class UnevenRow : public RowOf<int> {
 protected:
  void commitData() override {
    // A reused row still holds the quad of its former item.
    disposeChildren();
    add<Quad>(100, item() % 3 == 2 ? 80 : 40);
  }
};

class HeadingRow : public RowOf<std::string> {
 protected:
  void initialize() override { setSize(100, 15); }
};

std::vector<int> numbers(int count) {
  std::vector<int> all(count);
  std::iota(all.begin(), all.end(), 0);
  return all;
}

class ListTest : public testing::Test {
 protected:
  ListTest() { NumberRow::made = NumberRow::commits = 0; }

  template <class RowClass = NumberRow>
  void show(int count) {
    list->setRows<RowClass>(numbers(count));
    stage.advanceFrames();
  }
  Rect boundsOf(int index) const { return list->rowAt(index)->globalBounds(); }

  test::TestStage stage;
  Ref<GroupedList> list = stage->add<GroupedList>({.width = 200, .height = 200});
};

TEST_F(ListTest, BindsOnlyTheRowsInViewAndReusesThem) {
  show(10'000);
  EXPECT_EQ(NumberRow::commits, 5);
  EXPECT_EQ(list->maxVerticalScrollPosition(), 399'800);

  stage.drag({50, 190}, {50, -2000}, 0.5);
  EXPECT_GT(list->verticalScrollPosition(), 2000) << "the drag outlives the row that it began on";
  stage.advance(2);
  // Five rows fill the view, and a sixth is needed while one is cut off at each end.
  EXPECT_LE(NumberRow::made, 6);
  EXPECT_EQ(list->selectedIndex(), -1);

  list->scrollToDisplayIndex(7000);
  stage.advanceFrames();
  // The item is brought to the middle of the view: (200 - 40) / 2 = 80.
  EXPECT_EQ(boundsOf(7000), (Rect{0, 80, 100, 40}));
  EXPECT_EQ(list->rowAt(7000)->data().as<int>(), 7000);

  NumberRow::commits = 0;
  list->updateItemAt(7001);
  list->updateItemAt(3);
  stage.advanceFrames(2);
  EXPECT_EQ(NumberRow::commits, 1);
}

TEST_F(ListTest, TheSelectionFollowsItsItem) {
  show(20);
  const test::EventCounter changes(list, Event::Change);
  stage.tap(list->rowAt(2));
  stage.tap(list->rowAt(2));
  EXPECT_EQ(changes.count(), 1);

  // The selected item moves from index 2 to 3. That alone raises no Change, as the count of 2
  // after its removal shows.
  list->dataProvider().addItemAt(99, 0);
  stage.advanceFrames();
  EXPECT_EQ(list->selected<int>(), 2);
  EXPECT_TRUE(list->rowAt(3)->isSelected());
  EXPECT_FALSE(list->rowAt(2)->isSelected());

  list->dataProvider().removeItemAt(3);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_THROW(list->dataProvider().removeItemAt(20), Error);

  // The items now begin 99, 0, 1, 3, 4, so the value 4 is at index 4.
  list->setSelectedItem(4);
  EXPECT_EQ(list->selectedIndex(), 4);
  list->setSelectable(false);
  stage.advanceFrames();
  stage.tap(list->rowAt(1));
  EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListTest, NewItemsKeepOrResetPlaceAndSelection) {
  show(100);
  list->setSelectedIndex(12);
  list->setVerticalScrollPosition(400);
  stage.advanceFrames();

  // New data for the same rows keeps the selected index and the position, cut to 13 * 40 - 200 =
  // 320; setRows with another row class starts afresh.
  list->dataProvider().assign(numbers(13));
  stage.advanceFrames();
  EXPECT_EQ(list->verticalScrollPosition(), 320);
  EXPECT_TRUE(list->rowAt(12)->isSelected());

  const auto oldRow = list->rowAt(12);
  show<UnevenRow>(13);
  EXPECT_EQ(list->verticalScrollPosition(), 0);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_TRUE(oldRow->isDisposed());
  EXPECT_TRUE(refCast<UnevenRow>(list->rowAt(0)));
}

TEST_F(ListTest, ARowMayEmptyOrDisposeItsListInItsTap) {
  show(3);
  // The row loses its item while its own tap is still being handled.
  list->rowAt(2)->on(Event::Triggered, list, [this] { list->dataProvider().removeAll(); });
  stage.tap(list->rowAt(2));
  EXPECT_FALSE(list->rowAt(0));

  list->dataProvider().addItem(5);
  stage.advanceFrames();
  list->rowAt(0)->on(Event::Triggered, list, [this] { list->dispose(); });
  stage.tap(list->rowAt(0));
  show(3);
  EXPECT_FALSE(list->rowAt(0));
}

TEST_F(ListTest, RowsOfDifferentHeightsEndFlushAndNeverJump) {
  show<UnevenRow>(300);
  EXPECT_EQ(boundsOf(3).y, 160);

  list->scrollToDisplayIndex(299, 0.3);
  stage.advance(0.5);
  EXPECT_EQ(boundsOf(299).bottom(), 200);

  list->scrollToDisplayIndex(100);
  stage.advanceFrames();
  stage.press({50, 0});
  stage.moveTo({50, 10});
  stage.advanceFrames();
  const double start = boundsOf(99).y;
  // Dragging down brings in rows from above whose heights vary, yet row 99 must follow the finger
  // by exactly 10 a step.
  for (int step = 1; step <= 15; ++step) {
    stage.moveTo({50, 10.0 + 10 * step});
    stage.advanceFrames();
    ASSERT_DOUBLE_EQ(boundsOf(99).y, start + 10 * step);
  }
}

TEST_F(ListTest, TurnsPagesOfTiles) {
  list->setLayout(TiledColumnsLayout{});
  list->setSnapToPages(true);
  list->setRows<NumberRow>(numbers(35));
  list->scrollToPageIndex(2, 0.5);
  const test::EventCounter completions(list, Event::ScrollComplete);
  stage.advance(0.6);
  EXPECT_EQ(list->horizontalPageCount(), 4);
  // Five rows by two columns make a page of 10. Item 26 is second from the top in column 5,
  // counted from 0, so on page 2 its x is 500 - 400 = 100.
  EXPECT_EQ(boundsOf(26), (Rect{100, 40, 100, 40}));
  EXPECT_EQ(completions.count(), 1);

  list->scrollToDisplayIndex(17);
  stage.advanceFrames();
  EXPECT_EQ(list->horizontalScrollPosition(), 200);
}

TEST_F(ListTest, ReportsAScrollThatHasNowhereToGo) {
  show(2);
  const test::EventCounter scrolls(list, Event::Scroll);
  list->scrollToDisplayIndex(1);
  stage.advanceFrames(3);
  EXPECT_EQ(scrolls.count(), 1);
}

TEST_F(ListTest, GroupsHaveHeadingsThatCannotBeSelected) {
  const std::vector<ListGroup<std::string, int>> groups{{"Owned", {7, 8}}, {"Missing", {9}}};
  list->setGroups<HeadingRow, NumberRow>(groups);
  stage.advanceFrames();
  EXPECT_EQ(list->rowAt(3)->data().as<std::string>(), "Missing");
  // Headings take indexes of their own, so two headings and two items lie above: 15 + 40 + 40 + 15
  // = 110.
  EXPECT_EQ(boundsOf(4).y, 110);

  stage.tap(list->rowAt(4));
  stage.tap(list->rowAt(3));
  EXPECT_EQ(list->selected<int>(), 9);
}

}  // namespace
}  // namespace pelor
