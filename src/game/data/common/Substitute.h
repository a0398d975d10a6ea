#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Numbers.h"

// Fills the brace tokens of display texts: placeholders such as {0}, and sheet references such as
// {SheetItemData|1001|Name}. Any other token, such as a chat link, passes through as it is.
//
// Each works in one pass over its text: what a placeholder or a reference brings in is never
// searched again. Their results are cut at `maxSubstitutedBytes`.

namespace pelor::Common {

constexpr std::size_t maxSubstitutedBytes = 64 * 1024;

/// Replaces each sheet reference with its cell. One that leads nowhere only loses its braces.
std::string getStringValue(std::string_view text);

/// Fills {0}, {1} and so on with the arguments, in which sheet references are resolved; those of
/// the format are not. A placeholder without an argument stays as it is.
std::string Substitute(std::string_view format, const std::vector<std::string>& arguments);

inline std::string argumentText(std::string_view text) {
  return std::string(text);
}
inline std::string argumentText(double number) {
  return formatNumber(number);
}

/// The same, with texts and numbers given one by one.
template <class... Arguments>
std::string Substitute(std::string_view format, const Arguments&... arguments) {
  return Substitute(format, std::vector<std::string>{argumentText(arguments)...});
}

/// Fills a format of the game's own, which is markup, with arguments that the server pushed and
/// that may hold what players wrote, such as their names. The arguments are escaped, and their
/// braces and bars written as character references, so that only the format's own markup and link
/// tokens take effect. Their sheet references are still resolved.
std::string substitutePushed(std::string_view format, const std::vector<std::string>& arguments);

/// Prepares a free text of the server. That is either four translations joined by "|world|", of
/// which the sales channel's is picked, or a format and its arguments joined by "|f|".
std::string replaceString(std::string_view text);

}  // namespace pelor::Common
