/*
 * Draws all numbers from one shared generator, seeded from the system on first use; seedRandom
 * makes the draws after it repeatable.
 */
#include "game/data/common/Random.h"

#include <cmath>
#include <random>

#include "engine/base/Numbers.h"

namespace pelor::Common {
namespace {

std::mt19937& generator() {
  static std::mt19937 instance(std::random_device{}());
  return instance;
}

/// At least 0 and below 1.
double fraction() {
  return static_cast<double>(generator()()) / (std::mt19937::max() + 1.0);
}

}  // namespace

int rand_int(int n) {
  // The fraction stays below 1, so a positive n gives 0 to n - 1.
  return toInt32(std::floor(fraction() * n));
}

int random(int min, int max) {
  // The upper end is excluded: 3 and 5 give 3 or 4. Subtracting as double avoids integer overflow.
  return toInt32(min + fraction() * (static_cast<double>(max) - min));
}

void seedRandom(std::uint32_t seed) {
  generator().seed(seed);
}

}  // namespace pelor::Common
