#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 throughout, and may come from anywhere: each byte that is not part of a valid
// sequence counts as one replacement character. Length limits count UTF-16 units, as the server's
// do.

namespace pelor::utf8 {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Reads the character at `position`, which must lie inside `text`, and moves past it.
char32_t next(std::string_view text, std::size_t& position);

/// A surrogate or a value beyond Unicode is written as the replacement character.
void append(std::string& text, char32_t character);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t characterCount(std::string_view text);
std::size_t utf16Length(std::string_view text);

/// The longest start of `text` that has at most `units` UTF-16 units. It never cuts a character.
std::string_view utf16Prefix(std::string_view text, std::size_t units);

}  // namespace pelor::utf8
