#pragma once

#include <cstdint>

namespace pelor::sim {

/// A fight's only source of chance. The server draws the same numbers from the same seed, so the
/// number and the order of the draws are part of the result.
class CombatRandom {
 public:
  static constexpr int largestMax = 32767;

  explicit CombatRandom(int seed) : mSeed_(static_cast<std::uint32_t>(seed)) {}

  /// One draw from 0 to `max` - 1, also when `max` is 1. A `max` outside 1 to `largestMax` throws
  /// `Error` and draws nothing.
  int rand_int(int max);

 private:
  std::uint32_t mSeed_;
};

}  // namespace pelor::sim
