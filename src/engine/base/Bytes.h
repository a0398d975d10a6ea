/*
 * Defines the owned and the borrowed byte buffer, and converts between text and bytes without
 * copying, so a view must not outlive its source.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pelor {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace pelor
