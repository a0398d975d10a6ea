/*
 * Checks the strategy guide on two levels: the table of sections as plain data, and the window
 * that lays them out as texts and rows of pictures. The window tests read the display tree after
 * opening, so the language texts they need must be set before that. No request to the server is
 * expected from the window.
 */
#include <gmock/gmock.h>

#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/ui/TestUi.h"
#include "ui/strategy/StrategyContent.h"
#include "ui/strategy/StrategyLayer.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::strategy::StrategyLayer;

// Registers the window and enters the game, which the window needs; the test of the plain section
// table does without this fixture.
class StrategyGuide : public testing::Test, public TestUi {
 protected:
  StrategyGuide() {
    WindowTable::provide<StrategyLayer>(WindowIds::WINDOW_STRATEGY_LAYER);
    enter();
  }

  // Gives null if no window came up, so the tests assert the result before they use it.
  Ref<StrategyLayer> open() {
    windows()->open(WindowIds::WINDOW_STRATEGY_LAYER);
    settle();
    const auto found = findAll<StrategyLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }
};

// The sample sheets alone are enough here, as no window is built. std::get throws if the item is
// not a row of pictures, so it checks the kind as well as the names.
TEST(StrategyContent, ElevenSectionsWithTheClassPicturesInTheFirstThree) {
  TestSheets sheets;
  const auto sections = ui::strategy::strategySections();
  ASSERT_EQ(sections.size(), 11u);
  std::vector<std::size_t> counts;
  for (const auto& section : sections) counts.push_back(section.items.size());
  EXPECT_THAT(counts, ElementsAre(4, 3, 3, 12, 3, 5, 3, 3, 4, 9, 5));
  EXPECT_THAT(std::get<ui::strategy::PictureRow>(sections[1].items[1]),
              ElementsAre("class/3", "class/4", "class/5", "class/6"));
}

TEST_F(StrategyGuide, ItsTextsAreThoseOfTheGamesLanguage) {
  sheets.setText("Strategy_Heading", "Strategy");
  sheets.setText("Strategy2", "2. One foe or many");
  sheets.setText("Strategy11_5", "The final blow earns honour.");
  ASSERT_TRUE(open());
  EXPECT_TRUE(shows("Strategy"));
  EXPECT_TRUE(shows("2. One foe or many"));
  // The sheet's text has no tab; the page puts one before it.
  EXPECT_TRUE(shows("\tThe final blow earns honour."));
}

TEST_F(StrategyGuide, FourPicturesLieInTwoLinesOfTwoAndEachOpeningBuildsAFreshPage) {
  const auto window = open();
  ASSERT_TRUE(window);
  // Section 2's row: its block holds four pictures, two to a line.
  std::vector<Ref<Sprite>> blocks;
  for (const auto& child : window->page()->content()->children()) {
    // Labels are sprites too, so they are left out by name; what remains are the blocks that hold
    // pictures.
    if (const auto block = refCast<Sprite>(child); block && !refCast<GameLabel>(child)) {
      blocks.push_back(block);
    }
  }
  ASSERT_EQ(blocks.size(), 3u);
  std::vector<std::pair<double, double>> places;
  for (const auto& picture : blocks[1]->children()) places.emplace_back(picture->x(), picture->y());
  EXPECT_THAT(places, ElementsAre(std::pair(130.0, 0.0), std::pair(390.0, 0.0),
                                  std::pair(130.0, 50.0), std::pair(390.0, 50.0)));
  EXPECT_EQ(blocks[1]->childAt(0)->width(), StrategyLayer::pictureWidth);
  EXPECT_EQ(blocks[1]->childAt(0)->height(), StrategyLayer::pictureHeight);
  EXPECT_TRUE(shows(Lang::Strategy_Heading()));

  const int items = window->page()->content()->numChildren();
  windows()->closeWindow();
  settle();
  const auto again = open();
  // The first window is still held by its reference, so its address cannot be used again and a
  // different pointer means a new window. An equal number of children shows that the texts were
  // not appended twice.
  EXPECT_NE(again, window);
  EXPECT_EQ(again->page()->content()->numChildren(), items);
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace pelor::test
