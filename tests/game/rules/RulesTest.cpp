/*
 * Pins the arithmetic of the game rules with small numbers: clamping, the order of conversions,
 * rounding, scores and ratings. Rates count in ten-thousandths, and most conversion factors in
 * hundredths.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/rules/Formula.h"
#include "game/rules/GameUtil.h"

namespace pelor {
namespace {

using namespace PropConst;

TEST(GameUtil, APropertyStopsAtZeroAndAnUnknownOneIsRefused) {
  PropVector props{};
  props[UNIT_PROP_MaxHp] = 200;
  GameUtil::appendProp(props, UNIT_PROP_MaxHp, -500);
  // An amount of zero is accepted even for an unknown property, while any other amount is refused
  // there. The final comparison shows that none of these calls wrote anything but the clamped
  // zero.
  GameUtil::appendProp(props, 99, 0);
  EXPECT_THROW(GameUtil::appendProp(props, UNIT_PROP_SIZE, 5), Error);
  EXPECT_THROW(GameUtil::appendProp(props, 0, 5), Error);
  EXPECT_EQ(props, PropVector{});
}

TEST(GameUtil, RatesApplyBeforeAttributesAreConverted) {
  PropVector props{};
  props[UNIT_PROP_Strength] = 100;
  props[UNIT_PROP_StrengthRate] = 1000;
  props[UNIT_PROP_Stamina] = 3;
  GameUtil::transformToBasicValue(
      props, {.StaToHp = 12, .StaToPhyDef = 50, .StaToMgcDef = 13, .StrToPhyAtk = 150});

  // A rate of 1000 is 10 %, so 100 becomes 110, and 110 * 150 / 100 gives 165. Converting first
  // would give 150. Stamina gives 3 * 12 = 36 directly, but 1.5 and 0.39 for the defenses, which
  // round to 2 and 0.
  EXPECT_EQ(props[UNIT_PROP_Strength], 110);
  EXPECT_EQ(props[UNIT_PROP_PhysicalAttack], 165);
  EXPECT_EQ(props[UNIT_PROP_MaxHp], 36);
  EXPECT_EQ(props[UNIT_PROP_PhysicalDefense], 2);
  EXPECT_EQ(props[UNIT_PROP_MagicDefense], 0);
}

TEST(GameUtil, HalvesRoundUpAlsoBelowZero) {
  EXPECT_EQ(GameUtil::propGrowToValue(250, 3), 8);
  // The exact value is -7.5, and rounding goes towards positive infinity, not away from zero as
  // std::round does.
  EXPECT_EQ(GameUtil::propGrowToValue(-250, 3), -7);

  PropVector props{};
  props[UNIT_PROP_Strength] = 3;
  props[UNIT_PROP_StrengthRate] = -5000;
  GameUtil::transformPropRateToValue(props, UNIT_PROP_StrengthRate, UNIT_PROP_Strength);
  EXPECT_EQ(props[UNIT_PROP_Strength], 2);
}

TEST(GameUtil, ScoreCountsPropertiesAndSpellLevels) {
  PropVector props{};
  props[UNIT_PROP_MaxHp] = 1000;
  props[UNIT_PROP_PhysicalAttack] = 100;
  props[UNIT_PROP_PhysicalDefense] = 50;
  props[UNIT_PROP_CritRating] = 77;
  EXPECT_DOUBLE_EQ(GameUtil::calcScore(props, std::vector{5, 3, -1, 2}), 393);
}

TEST(Formula, RatingsAreWorthLessAgainstHigherLevels) {
  EXPECT_NEAR(Formula::citrRatingToRate(100, 10), 4.1568, 1e-4);
  EXPECT_NEAR(Formula::hitRatingToRate(100, 10), 3.1176, 1e-4);
  // A level of 0 is not rejected: the results are those of floating-point division by zero,
  // infinity for a rating of 1 and NaN for a rating of 0.
  EXPECT_TRUE(std::isinf(Formula::missRatingToRate(1, 0)));
  EXPECT_TRUE(std::isnan(Formula::resistRatingToRate(0, 0)));
}

}  // namespace
}  // namespace pelor
