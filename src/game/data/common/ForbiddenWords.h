#pragma once

#include <string>
#include <string_view>

namespace pelor {
class WordFilter;
}

namespace pelor::Common {

/// Takes the forbidden words from the text of "config/forbidden": one word or pattern on each line,
/// with CR LF between them. A line that is no valid pattern is traced and skipped.
void parseFile(std::string_view text);

/// The forbidden words. Null until their file has been read.
const WordFilter* Rexp();

/// Goes back to the state before the file was read. For tests.
void forgetForbiddenWords();

/// Puts `mask` in the place of each forbidden word, whatever its case.
std::string replace(std::string_view text, std::string_view mask);

/// True if a player's or guild's name is NOT acceptable, because it holds a blank or a character
/// that markup and tokens use.
bool checkName(std::string_view name);

}  // namespace pelor::Common
