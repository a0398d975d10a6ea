#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace pelor::test {

/// Bytes written by hand: pairs of hexadecimal digits, with blanks anywhere between the pairs.
inline Bytes hex(std::string_view text) {
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    const std::string pair(text.substr(i++, 2));
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
  }
  return bytes;
}

}  // namespace pelor::test
