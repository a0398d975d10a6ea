/*
 * Plays the pop-ups that reveal a prize and checks that each stays locked while it moves and can
 * be closed once it has stopped. A reveal is built from the prize, shown as a tooltip and carried
 * forward by stepping the clock; the odometer or the item reel is read after that, since a reading
 * taken earlier could catch a reel in motion. The life board is stepped separately, because its
 * board has to be looked at halfway.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/expedition/ItemRandom.h"
#include "ui/expedition/NumberRunRandom.h"
#include "ui/expedition/TimeriftLife.h"
#include "ui/toolkit/life/LifeGambleBoard.h"
#include "ui/toolkit/reels/EffectNumberImage.h"
#include "ui/toolkit/reels/RunItemIcon.h"
#include "ui/toolkit/reels/RunNumber.h"

namespace pelor::test {
namespace {

using ui::expedition::ItemRandom;
using ui::expedition::NumberRunRandom;
using ui::expedition::TimeriftLife;

class BoxReveals : public testing::Test, public TestUi {
 protected:
  /// What the odometer's columns stand on, left to right.
  static std::string reading(const EffectNumberImage& odometer) {
    std::string digits;
    for (const auto& column : odometer.columns()) {
      // Columns are joined as text, so leading zeros survive: an amount of 1234 reads "001234".
      digits += std::to_string(column->middleEntry());
    }
    return digits;
  }

  // Returns with the reveal at rest. The look after half a second proves that the lock was on
  // before it came off.
  template <class Reveal>
  void showAndRollOut(const Ref<Reveal>& reveal) {
    windows()->toopTip(reveal);
    advance(0.5);
    EXPECT_FALSE(reveal->isCanRemove());
    advance(20);
    EXPECT_TRUE(reveal->isCanRemove());
  }
};

// The odometer pads to six digits and widens beyond that, as 1234567 shows with seven.
struct Money {
  int amount;
  std::string shown;
};

class MoneyReveal : public BoxReveals, public testing::WithParamInterface<Money> {};

TEST_P(MoneyReveal, RollsInTheWholeAmountAndMayThenBeClosed) {
  const auto reveal = make<NumberRunRandom>(GetParam().amount);
  showAndRollOut(reveal);
  EXPECT_EQ(reading(*reveal->odometer()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyReveal,
                         testing::Values(Money{1234, "001234"}, Money{0, "000000"},
                                         Money{1234567, "1234567"}));

TEST_F(BoxReveals, AnItemSpinsInAmongDistinctDecoysWithItsWholeCount) {
  // 300 and 355 are the ends of the range the decoys are held to, and 9 lies outside it: the prize
  // itself need not be in the range.
  for (const int won : {300, 320, 355, 9}) {
    const auto ids = ItemRandom::drawIds(won);
    ASSERT_EQ(ids.size(), 5U);
    EXPECT_EQ(ids.front(), won);
    for (const int id : ids) {
      // The prize is counted too, so a decoy that repeats it fails here.
      EXPECT_EQ(std::ranges::count(ids, id), 1) << id;
      if (id != won) {
        EXPECT_TRUE(id >= 300 && id <= 355 && id != 307 && id != 311 && id != 343) << id;
      }
    }
  }
  const auto reveal = make<ItemRandom>(ResourceDB::create(7, 12, 21));
  showAndRollOut(reveal);
  const auto& items = reveal->reel()->itemList();
  // The middle entry is a position in the item list, not an item id.
  EXPECT_EQ(items.at(static_cast<std::size_t>(reveal->reel()->middleEntry()))->Id, 21);
  EXPECT_EQ(reading(*reveal->count()), "12");
}

TEST_F(BoxReveals, TheLifeStonesMayBeClosedTwoSecondsAfterTheBoardHasFilled) {
  const auto reveal = make<TimeriftLife>(RecordList<ResourceDB>{
      ResourceDB::create(12, 1, 201), ResourceDB::create(1, 500), ResourceDB::create(12, 1, 302)});
  windows()->toopTip(reveal);
  advance(0.5);
  ASSERT_TRUE(reveal->board());
  EXPECT_FALSE(reveal->isCanRemove());
  advance(30);
  EXPECT_TRUE(reveal->isCanRemove());
  EXPECT_FALSE(reveal->board()->isOnJuggler());
}

}  // namespace
}  // namespace pelor::test
