#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace pelor {

/// Mount levels whose clips live in a pack of their own, "role/mount/" + level; the others are
/// drawn from "role/dlr".
inline constexpr std::array<int, 10> mountAloneId = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

inline bool hasOwnMountPack(int mountLevel) {
  return std::ranges::find(mountAloneId, mountLevel) != mountAloneId.end();
}

inline std::string mountPackOf(int mountLevel) {
  return "role/mount/" + std::to_string(mountLevel);
}

}  // namespace pelor
