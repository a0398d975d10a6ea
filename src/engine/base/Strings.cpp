/*
 * Byte-wise text helpers that share no state; `replaceAll` is `split` followed by `join`.
 */
#include "engine/base/Strings.h"

namespace pelor {

// The result points into `text`, so it must not outlive the characters behind it.
std::string_view trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever, so it skips the loop and the whole text is the
  // one piece.
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == text.npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

// "a-b-" with "-" to "+" splits into "a", "b" and "", which join to "a+b+". An empty `from`
// changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string asciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace pelor
