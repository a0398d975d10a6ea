#pragma once

#include <string_view>
#include <vector>

namespace pelor {

/// A stretch of plain text, or the inside of a link token such as {item|1001}.
struct ChatPiece {
  std::string_view text;
  bool isToken = false;
};

/// A token is "{", one or more characters other than "}", and "}". The pieces point into `text`.
std::vector<ChatPiece> splitAtTokens(std::string_view text);

}  // namespace pelor
