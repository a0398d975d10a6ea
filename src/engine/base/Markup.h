#pragma once

#include <string>
#include <string_view>

namespace pelor {

/// Makes `text` safe to put into rich-text markup, between tags or inside a double-quoted
/// attribute. Everything that another player wrote goes through here.
///
/// "&#60;" is left as it is: chat messages travel with their "<" already written that way, and a
/// character reference can never open a tag.
std::string escapeMarkup(std::string_view text);

/// The same, with braces and bars written as character references too, for what another player
/// wrote, such as a name, that becomes an argument of a text that is filled in: no placeholder,
/// sheet reference or link can then open, close or split in it, and it shows as it was written.
std::string quoteMarkup(std::string_view text);

}  // namespace pelor
