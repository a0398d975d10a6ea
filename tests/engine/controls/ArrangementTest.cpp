/*
 * Checks where Arrangement puts items, how large the content becomes and which items a scrolled
 * view touches. The arrange helper supplies layout, view size, item count and a common item size.
 * Single items may then be resized, inserted or removed, and the positions after them must follow.
 */
#include <gtest/gtest.h>

#include "engine/controls/layout/Arrangement.h"
#include "tests/support/display/Pictures.h"

namespace pelor {
namespace {

Arrangement arrange(const Layout& layout, int count, Size item, Size view) {
  Arrangement arrangement;
  arrangement.setLayout(layout);
  arrangement.setViewSize(view);
  arrangement.reset(count, item);
  return arrangement;
}

TEST(Arrangement, PlacesItemsByLayout) {
  struct Case {
    const char* name;
    Layout layout;
    Rect fourthItem;
    Size content;
  };
  // Item 3 of five, each 30 by 20, in a view of 100 by 200. The column gives y = 1 + 3 * (20 + 5)
  // = 76; the centred one gives x = (100 - 30) / 2 = 35 and y = 200 - 100 + 60 = 160. Tiled rows
  // fit three across, 94 wide with gaps, so centring adds 3 and item 3 opens the second row at 22.
  const Case cases[] = {
      {"column", VerticalLayout{.gap = 5, .padding = {1, 2, 3, 4}}, {4, 76, 30, 20}, {36, 124}},
      {"overlap", VerticalLayout{.gap = -5}, {0, 45, 30, 20}, {30, 80}},
      {"centred",
       VerticalLayout{.horizontalAlign = Align::Center, .verticalAlign = Align::End},
       {35, 160, 30, 20},
       {30, 100}},
      {"stretched",
       VerticalLayout{.padding = Insets::all(10), .horizontalAlign = Align::Justify},
       {10, 70, 80, 20},
       {100, 120}},
      {"row",
       HorizontalLayout{.gap = 2, .verticalAlign = Align::Justify},
       {96, 0, 30, 200},
       {158, 200}},
      {"tiled rows", TiledRowsLayout{.gap = 2}, {3, 22, 30, 20}, {94, 42}},
      {"negative gaps",
       TiledRowsLayout{.horizontalGap = -10, .verticalGap = -2, .horizontalAlign = Align::Start},
       {60, 0, 30, 20},
       {90, 38}},
      {"tiled columns",
       TiledColumnsLayout{.horizontalGap = 4, .verticalGap = 70},
       {34, 0, 30, 20},
       {64, 200}},
  };
  for (const Case& c : cases) {
    const Arrangement arrangement = arrange(c.layout, 5, {30, 20}, {100, 200});
    EXPECT_EQ(arrangement.itemBounds(3), c.fourthItem) << c.name;
    EXPECT_EQ(arrangement.contentSize(), c.content) << c.name;
  }
}

TEST(Arrangement, ShowsExactlyTheItemsThatReachIntoTheView) {
  const auto column = arrange(VerticalLayout{}, 10'000, {30, 20}, {100, 100});
  EXPECT_EQ(column.visibleItems({0, 0}), (IndexRange{0, 5}));
  // 100010 / 20 is 5000.5, so half of row 5000 still shows; the view ends within row 5005, and the
  // range excludes its end.
  EXPECT_EQ(column.visibleItems({0, 100'010}), (IndexRange{5000, 5006}));
  EXPECT_EQ(column.visibleItems({0, -50}), (IndexRange{0, 3}));
  EXPECT_EQ(column.visibleItems({0, 199'950}), (IndexRange{9997, 10'000}));

  const auto overlapping = arrange(VerticalLayout{.gap = -5}, 50, {30, 20}, {100, 30});
  // Rows start every 15, so row 1 spans 15 to 35 and still reaches in at 32.
  EXPECT_EQ(overlapping.visibleItems({0, 32}), (IndexRange{1, 5}));

  const auto tiles = arrange(TiledRowsLayout{}, 20, {30, 20}, {100, 50});
  EXPECT_EQ(tiles.visibleItems({0, 25}), (IndexRange{3, 12}));
  EXPECT_EQ(tiles.visibleItems({0, 90}), (IndexRange{12, 20}));

  EXPECT_EQ(arrange(TiledRowsLayout{}, 0, {}, {100, 50}).visibleItems({}), IndexRange{});
}

TEST(Arrangement, ItemsKeepTheirOwnSizesThroughInsertionAndRemoval) {
  auto column = arrange(VerticalLayout{.gap = 1}, 4, {30, 20}, {100, 100});
  EXPECT_EQ(column.itemBounds(3).y, 63);
  EXPECT_TRUE(column.setItemSize(1, {30, 50}));
  EXPECT_FALSE(column.setItemSize(1, {30, 50}));
  EXPECT_EQ(column.itemBounds(3).y, 93);

  // The size stays with its item: the one 50 high moves from index 1 to 2 and starts at 2 * 21 =
  // 42.
  column.insertItem(0);
  EXPECT_EQ(column.itemBounds(2), (Rect{0, 42, 30, 50}));
  EXPECT_EQ(column.contentSize().height, 134);
  column.removeItem(2);
  EXPECT_EQ(column.contentSize().height, 83);
}

TEST(Arrangement, TilesTakeTheSizeOfTheLargestItem) {
  auto tiles = arrange(TiledRowsLayout{.tileVerticalAlign = Align::Start}, 4, {30, 20}, {100, 100});
  // Tiles grow to 50 by 40, so two fit across. Item 3 is in the second column and row, centred at
  // 50 + (50 - 30) / 2 = 60.
  tiles.setItemSize(0, {50, 40});
  EXPECT_EQ(tiles.itemBounds(3), (Rect{60, 40, 30, 20}));
}

}  // namespace
}  // namespace pelor
