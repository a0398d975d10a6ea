/*
 * Turns ids to and from hexadecimal text and the byte stream, where an id is one 64-bit value.
 */
#include "game/data/EntityId.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"

namespace pelor {
namespace {

constexpr std::size_t digitsPerWord = 8;

/// Digits beyond a word's eight push the earlier ones out.
std::uint32_t readWord(std::string_view text) {
  std::uint32_t word = 0;
  for (const char& character : text) {
    std::uint32_t digit = 0;
    // Taking one character at a time keeps what was read before a bad one: "12g4" gives 0x12.
    if (std::from_chars(&character, &character + 1, digit, 16).ec != std::errc()) break;
    word = word << 4 | digit;
  }
  return word;
}

}  // namespace

EntityId EntityId::get(std::string_view text) {
  // "1234567890" splits into "12" and "34567890"; with eight characters or fewer the high word is
  // 0.
  const std::size_t lowStart = text.size() > digitsPerWord ? text.size() - digitsPerWord : 0;
  const std::uint64_t high = readWord(text.substr(0, lowStart));
  return EntityId(high << 32 | readWord(text.substr(lowStart)));
}

EntityId EntityId::deserialize(ByteReader& input) {
  return EntityId(input.readU64());
}

void EntityId::serialize(ByteWriter& output) const {
  output.writeU64(value_);
}

std::string EntityId::idString() const {
  return fmt::format("{:x}", value_);
}

}  // namespace pelor
