/*
 * Replaces markup characters with numeric character references, in one pass for escapeMarkup and a
 * second one for quoteMarkup.
 */
#include "engine/base/Markup.h"

namespace pelor {

std::string escapeMarkup(std::string_view text) {
  constexpr std::string_view lessThan = "&#60;";

  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      escaped += lessThan;
    } else if (text[i] == '"') {
      // A bare quote would end a double-quoted attribute.
      escaped += "&#34;";
    } else if (text[i] == '&' && !text.substr(i).starts_with(lessThan)) {
      escaped += "&#38;";
    } else {
      escaped += text[i];
    }
  }
  return escaped;
}

std::string quoteMarkup(std::string_view text) {
  std::string quoted;
  // Escaping comes first: done afterwards, it would turn the "&#123;" written for a brace into
  // "&#38;#123;".
  for (const char c : escapeMarkup(text)) {
    if (c == '{') {
      quoted += "&#123;";
    } else if (c == '}') {
      quoted += "&#125;";
    } else if (c == '|') {
      quoted += "&#124;";
    } else {
      quoted += c;
    }
  }
  return quoted;
}

}  // namespace pelor
