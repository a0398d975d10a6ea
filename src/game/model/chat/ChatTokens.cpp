/*
 * Cuts a text from left to right into plain stretches and token insides, without copying
 * characters.
 */
#include "game/model/chat/ChatTokens.h"

namespace pelor {

std::vector<ChatPiece> splitAtTokens(std::string_view text) {
  std::vector<ChatPiece> pieces;
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    if (close == text.npos) {
      pieces.push_back({text});
      break;
    }
    // Empty braces stay plain text: "a{}b{item|1}" gives "a{}", "b" and the token "item|1".
    if (close == open + 1) {
      pieces.push_back({text.substr(0, close + 1)});
    } else {
      if (open > 0) pieces.push_back({text.substr(0, open)});
      pieces.push_back({text.substr(open + 1, close - open - 1), true});
    }
    text.remove_prefix(close + 1);
  }
  return pieces;
}

}  // namespace pelor
