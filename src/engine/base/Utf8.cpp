/*
 * Reads and writes UTF-8 one character at a time. Everything that reads steps through the text
 * with `next`, so decoding, counting and cutting agree on where characters begin, also in broken
 * text.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <bit>

namespace pelor::utf8 {
namespace {

/// The smallest character that needs a sequence of each length.
constexpr std::array<char32_t, 5> smallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool isScalarValue(char32_t character) {
  return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

std::size_t utf16Units(char32_t character) {
  return character > 0xFFFF ? 2 : 1;
}

}  // namespace

char32_t next(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 3 for
  // 0xE2.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  // `position` is just past the lead byte. A failure here or below leaves it there, so the bytes
  // that follow are read afresh.
  if (length == 1 || length > 4 || length - 1 > text.size() - position) return replacementCharacter;

  // Keeps the payload bits of the lead, then adds six per byte: E2 82 AC gives 0x2, 0x82, 0x20AC.
  char32_t character = lead & (0x7Fu >> length);
  for (const char c : text.substr(position, length - 1)) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) return replacementCharacter;
    character = character << 6 | (byte & 0x3Fu);
  }
  // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and values beyond Unicode.
  if (character < smallestOfLength[length] || !isScalarValue(character)) {
    return replacementCharacter;
  }
  position += length - 1;
  return character;
}

void append(std::string& text, char32_t character) {
  if (!isScalarValue(character)) character = replacementCharacter;
  if (character < smallestOfLength[2]) {
    text += static_cast<char>(character);
    return;
  }
  // Ends at 2 at the latest, since ASCII has already returned.
  std::size_t length = 4;
  while (character < smallestOfLength[length]) --length;
  // The shift leaves `length` one bits at the top of the low byte, and the cast drops the rest:
  // 0x20AC has length 3, so 0xE0 | 0x2 gives 0xE2.
  text += static_cast<char>(0xFF00u >> length | character >> (6 * (length - 1)));
  for (std::size_t i = length - 1; i-- > 0;) {
    text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t position = 0; position < text.size();) characters += next(text, position);
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) append(text, character);
  return text;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) next(text, position);
  return count;
}

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t position = 0; position < text.size();) units += utf16Units(next(text, position));
  return units;
}

std::string_view utf16Prefix(std::string_view text, std::size_t units) {
  std::size_t end = 0;
  // `end` follows only after a character has fitted. With 2 units, an "a" leaves 1, so a character
  // above 0xFFFF is left out whole.
  for (std::size_t position = 0; position < text.size(); end = position) {
    const std::size_t needed = utf16Units(next(text, position));
    if (needed > units) break;
    units -= needed;
  }
  return text.substr(0, end);
}

}  // namespace pelor::utf8
