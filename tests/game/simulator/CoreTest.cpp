/*
 * Checks three small building blocks of the simulator whose exact results matter: the random
 * generator, the sort and the scaling of buff effects. Each test works on values of its own and
 * needs no sheets and no running fight.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/core/CombatRandom.h"
#include "game/simulator/core/GameSortUtil.h"

namespace pelor::sim {
namespace {

using testing::ElementsAre;

// Makes a new generator for each call, so the values start at the beginning of the seed's
// sequence.
std::vector<int> draws(int seed, int max, int count) {
  CombatRandom generator(seed);
  std::vector<int> values(count);
  for (int& value : values) value = generator.rand_int(max);
  return values;
}

TEST(CombatRandom, DrawsTheServersSequence) {
  EXPECT_THAT(draws(1, 32767, 5), ElementsAre(41, 18467, 6334, 26500, 19169));
  EXPECT_THAT(draws(-1, 32767, 3), ElementsAre(35, 29739, 3374));
  // A draw is the generator's raw value modulo max: the first raw value for this seed is 9977, and
  // 9977 % 100 = 77.
  EXPECT_THAT(draws(123456, 100, 5), ElementsAre(77, 18, 50, 17, 6));
}

TEST(CombatRandom, ACertainDrawCountsAndARefusedOneDoesNot) {
  CombatRandom generator(1);
  EXPECT_THROW(generator.rand_int(32768), Error);
  EXPECT_EQ(generator.rand_int(1), 0);
  // Gives the second value of seed 1, not 41: rand_int(1) used up the first although its result is
  // certain, while the refused call used up none.
  EXPECT_EQ(generator.rand_int(32767), 18467);
}

TEST(GameSortUtil, KeepsEqualKeysInOrder) {
  std::vector<std::string> words{"bb", "c", "aa", "d", "cc"};
  // The <= tells the sort to leave equal sizes in order. std::sort must not be given such a
  // comparison, since it requires a strict one.
  GameSortUtil::sort(words, [](const auto& a, const auto& b) { return a.size() <= b.size(); });
  EXPECT_THAT(words, ElementsAre("c", "d", "bb", "aa", "cc"));
}

TEST(ProxyBuffEffect, TheTwoFormsOfTheSummonedMultiplierDiffer) {
  const ProxyBuffEffect effect{.summonedAdd = 2900};
  // 2900 / 10000 * 100 comes out just below 29 in floating point and is cut to 28. Multiplying
  // first, 100 * 2900 / 10000 gives exactly 29.
  EXPECT_EQ(effect.scaleRateFirst(100, true), 28);
  EXPECT_EQ(effect.scaleProductFirst(100, true), 29);
  EXPECT_EQ(effect.scaleRateFirst(100, false), 100);
}

}  // namespace
}  // namespace pelor::sim
