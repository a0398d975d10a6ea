#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Numbers.h"

// Fills the brace tokens of display texts: placeholders such as {0}, and sheet references such as
// {SheetItemData|1001|Name}. Any other token, such as a chat link, passes through as it is.

namespace pelor::Common {

/// Replaces each sheet reference with its cell. One that leads nowhere only loses its braces.
std::string getStringValue(std::string_view text);

/// Fills {0}, {1} and so on, one after the other, so a placeholder inside an argument is filled by
/// a later one. Sheet references are resolved in the arguments, but not in the format.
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

/// Prepares a free text of the server. That is either four translations joined by "|world|", of
/// which the sales channel's is picked, or a format and its arguments joined by "|f|".
std::string replaceString(std::string_view text);

}  // namespace pelor::Common
