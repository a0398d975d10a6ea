/*
 * Rolls number and item reels on a test stage and checks where they stop, how far they roll and
 * how often they report completion. A number reel gets ten digit keys and ten matching picture
 * paths, is configured before it goes on the screen, and is then driven frame by frame until it
 * stands. Its columns are read from left to right: the middle entry gives the digit shown, the
 * total distance the turns rolled. The item reel takes records in place of digits and is started
 * by play().
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/records/ItemDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/reels/EffectNumberImage.h"
#include "ui/toolkit/reels/RunItemIcon.h"
#include "ui/toolkit/reels/RunNumber.h"

namespace pelor::test {
namespace {

/// Enough for the longest roll of these tests; a reel that rolls on fails.
constexpr int frameLimit = 3000;

// The order matters: a key's index equals its digit, which lets shown() read a column's middle
// entry as the digit itself.
std::vector<std::string> digitKeys() {
  std::vector<std::string> keys;
  for (char digit = '0'; digit <= '9'; ++digit) keys.emplace_back(1, digit);
  return keys;
}

std::vector<std::string> digitPaths() {
  std::vector<std::string> paths;
  for (const std::string& key : digitKeys()) paths.push_back("nums/8/" + key);
  return paths;
}

class Reels : public testing::Test, public TestUi {
 protected:
  /// Set up as every caller does.
  Ref<EffectNumberImage> odometer(const std::string& end, int columns, int delay = 0,
                                  double gap = 30, double height = 120, double distance = 64) {
    const auto reel = make<EffectNumberImage>(gap);
    reel->updateImageInfo(digitKeys(), digitPaths());
    reel->setMaxNumber(columns);
    reel->setDelayTime(delay);
    reel->setStartNum("");
    reel->setEndNum(end);
    reel->setHeight(height);
    reel->setImageDistace(distance);
    // The handler is in place before the reel joins the screen, so a completion during the first
    // advance is counted too.
    reel->on(Event::Complete, screen, [this] { ++completions; });
    screen->addChild(reel);
    advance(0.05);
    return reel;
  }

  /// Frames until the reel stands, or the limit.
  template <class Reel>
  int rollOut(const Reel& reel) {
    // A reel that already stands gives 0, and one still rolling at the limit gives frameLimit, so
    // callers test for less than that.
    int frames = 0;
    while (reel->isRuning() && frames < frameLimit) {
      stage.advanceFrames(1);
      ++frames;
    }
    return frames;
  }

  static std::string shown(const EffectNumberImage& reel) {
    std::string digits;
    for (const auto& column : reel.columns()) digits += std::to_string(column->middleEntry());
    return digits;
  }

  // One turn is ten entries, so the total is divided by the distance between entries and then by
  // ten: 29 entries of 64 are 1856, which gives 2.9.
  static std::vector<double> turns(const EffectNumberImage& reel, double distance) {
    std::vector<double> result;
    for (const auto& column : reel.columns()) {
      result.push_back(column->totalDistance() / distance / 10);
    }
    return result;
  }

  int completions = 0;
};

TEST_F(Reels, OdometerKeepsTheLastDigitsAndStopsOnThemOnce) {
  const auto reel = odometer("1234567", 6);
  ASSERT_EQ(reel->columns().size(), 6U);
  EXPECT_TRUE(reel->isRuning());
  EXPECT_LT(rollOut(reel), frameLimit);
  EXPECT_EQ(shown(*reel), "234567");
  EXPECT_EQ(completions, 1);
  for (const auto& column : reel->columns()) {
    EXPECT_EQ(column->rolledDistance(), column->totalDistance());
    EXPECT_EQ(column->scaleOff(), 0.9);
    // The column holds what fits in it and one more, however long it rolled.
    EXPECT_LE(column->numChildren(), 4);
  }
  EXPECT_DOUBLE_EQ(reel->width(), 6 * (reel->columns()[0]->width() + 30));
}

// Each start digit is the end digit less the largest end digit, modulo ten. For 39 the largest is
// 9, so the columns start at 4 and 0 and roll 29 and 19 entries: nine to reach the digit, plus two
// turns and one. Without a delay the leftmost column makes as many extra turns as there are
// columns; a delay of 10 makes it ten, and the next column makes one fewer.
TEST_F(Reels, AnEmptyStartRollsEveryColumnAsFarAsTheLargestDigit) {
  struct Case {
    std::string end;
    int columns;
    int delay;
    std::string start;
    std::vector<double> entries;  // rolled by each column, in tenths of a turn
  };
  const std::vector<Case> cases = {
      // Zeros start where they end and roll only their extra turns.
      {"0", 6, 0, "000000", {6, 5, 4, 3, 2, 1}},
      {"39", 2, 0, "40", {2.9, 1.9}},
      {"3", 2, 10, "70", {10.3, 9.3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    const auto reel = odometer(c.end, c.columns, c.delay);
    std::string start;
    for (const auto& column : reel->columns()) start += std::to_string(column->middleEntry());
    EXPECT_EQ(start, c.start);
    const auto rolled = turns(*reel, 64);
    ASSERT_EQ(rolled.size(), c.entries.size());
    for (std::size_t i = 0; i < rolled.size(); ++i) EXPECT_DOUBLE_EQ(rolled[i], c.entries[i]);
    rollOut(reel);
    reel->dispose();
  }
}

// The shared odometer of the shows: the whole value has its columns, and the extra turns asked
// for roll the leftmost column on.
TEST_F(Reels, TheDigitReelShowsTheWholeValueAndRollsItsExtraTurns) {
  // Six columns are asked for, but the value has seven digits and gets seven.
  const auto whole = screen->addChild({}, makeDigitReel("1234567", 30, 6, 120, 64));
  advance(0.05);
  ASSERT_EQ(whole->columns().size(), 7U);
  EXPECT_LT(rollOut(whole), frameLimit);
  EXPECT_EQ(shown(*whole), "1234567");

  const auto delayed = screen->addChild({}, makeDigitReel("3", 10, 2, 51, 47, 10));
  advance(0.05);
  const auto rolled = turns(*delayed, 47);
  ASSERT_EQ(rolled.size(), 2U);
  EXPECT_DOUBLE_EQ(rolled[0], 10.3);
  EXPECT_DOUBLE_EQ(rolled[1], 9.3);
}

TEST_F(Reels, RefusedInputLeavesTheNumberAsItWas) {
  const auto reel = make<EffectNumberImage>();
  reel->setEndNum("12");
  EXPECT_EQ(reel->endNum(), "") << "no keys yet";
  reel->updateImageInfo(digitKeys(), {"nums/8/0"});
  reel->setEndNum("12");
  EXPECT_EQ(reel->endNum(), "") << "the lists of different lengths were ignored";
  reel->updateImageInfo(digitKeys(), digitPaths());
  reel->setEndNum("12");
  // Neither x nor the minus sign is among the keys, and the text is refused as a whole, so 12
  // stays and does not become 1.
  reel->setEndNum("1x");
  reel->setEndNum("-1");
  EXPECT_EQ(reel->endNum(), "12");
  EXPECT_FALSE(reel->isRuning()) << "nothing rolls before the pictures are there";
}

TEST_F(Reels, AnOdometerWithoutItsPicturesStandsAtOnce) {
  const auto reel = make<EffectNumberImage>();
  std::vector<std::string> missing(10, "nums/none/0");
  {
    ExpectedFaults faults;
    reel->updateImageInfo(digitKeys(), missing);
    reel->setEndNum("42");
    reel->on(Event::Complete, screen, [this] { ++completions; });
    screen->addChild(reel);
    advance(0.1);
  }
  EXPECT_FALSE(reel->isRuning());
  // Completion is still reported, so a caller waiting for it is not left hanging.
  EXPECT_EQ(completions, 1);
}

TEST_F(Reels, ItemReelRollsToTheWonItem) {
  std::vector<Ref<ItemDB>> items;
  for (const int id : {1, 80, 81, 82, 631}) items.push_back(ItemDB::Item(id));
  // With five items, 0 + 23 and 2 + 26 both leave 3 when divided by five, which is the end index.
  // The first is four turns and three entries, the second five turns and one entry.
  for (const auto& [start, entries] : std::vector<std::pair<int, int>>{{0, 23}, {2, 26}}) {
    const auto reel = screen->add<RunItemIcon>(items);
    reel->setHeight(153);
    reel->setImageDistace(76);
    reel->setDelayTime(4);
    // The negative value is ignored and the 4 stays in force.
    reel->setDelayTime(-1);
    reel->setScaleOff(0.7);
    reel->setStartIndex(start);
    reel->setEndIndex(3);
    reel->play();
    reel->validate();
    EXPECT_EQ(reel->middleEntry(), start);
    EXPECT_EQ(reel->totalDistance(), entries * 76);
    EXPECT_LT(rollOut(reel), frameLimit);
    EXPECT_EQ(reel->middleEntry(), 3);
    EXPECT_DOUBLE_EQ(reel->width(), 63);
    reel->dispose();
  }
}

}  // namespace
}  // namespace pelor::test
