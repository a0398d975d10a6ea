#pragma once

#include <cstdint>

namespace pelor {

/// How long each step of an update waits before it tries again.
inline constexpr std::int64_t kUpdateRetryMillis = 1000;

}  // namespace pelor
