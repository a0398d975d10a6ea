#pragma once

#include <cstdint>

// Chance for what only this device sees. A fight draws from its own seeded generator instead.

namespace pelor::Common {

/// From 0 to `n` - 1.
int rand_int(int n);

/// From `min` toward `max`, cut toward zero: `random(0, count)` is an index.
int random(int min, int max);

/// Makes the draws that follow repeatable. Without it they differ from run to run.
void seedRandom(std::uint32_t seed);

}  // namespace pelor::Common
