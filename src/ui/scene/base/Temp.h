#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Geometry.h"

namespace pelor {

/// Scratch objects for code that runs every frame, to spare allocations. Whoever writes one hands
/// it back at once, and the caller copies the values out before anything else may write it again.
struct Temp {
  static inline Point point;
  static inline std::vector<std::int32_t> vectorInt;
};

}  // namespace pelor
