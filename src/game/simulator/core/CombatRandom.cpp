/*
 * Steps a 32-bit linear congruential generator, takes 15 bits from above the low 16, and reduces
 * them modulo the requested maximum.
 */
#include "game/simulator/core/CombatRandom.h"

#include "engine/base/Error.h"

namespace pelor::sim {
namespace {

constexpr std::uint32_t multiplier = 214013;
constexpr std::uint32_t increment = 2531011;

}  // namespace

int CombatRandom::rand_int(int max) {
  if (max > largestMax) throw Error("随机数过大");
  if (max < 1) throw Error("nothing to draw from");
  mSeed_ = mSeed_ * multiplier + increment;
  return static_cast<int>((mSeed_ >> 16) & largestMax) % max;
}

}  // namespace pelor::sim
