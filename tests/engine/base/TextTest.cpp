/*
 * Checks UTF-8 decoding and counting, including broken input, and two plain string helpers.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace pelor {
namespace {

TEST(Utf8, CountsUtf16UnitsAndNeverCutsACharacter) {
  const std::string text = "aя剑😀z";
  EXPECT_EQ(utf8::decode(text), U"aя剑😀z");
  EXPECT_EQ(utf8::encode(U"aя剑😀z"), text);
  EXPECT_EQ(utf8::characterCount(text), 5U);
  EXPECT_EQ(utf8::utf16Length(text), 6U);
  // The first three characters take one unit each and the emoji two. Four units would split it, so
  // the prefix stops after three.
  EXPECT_EQ(utf8::utf16Prefix(text, 4), "aя剑");
  EXPECT_EQ(utf8::utf16Prefix(text, 99), text);
}

TEST(Utf8, EachInvalidByteIsOneReplacementCharacter) {
  // A stray continuation, a cut sequence, an overlong form, a surrogate, a value beyond Unicode.
  for (const std::string bad :
       {"\x80", "\xE5\x89", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    // One replacement for each bad byte, so the cut two-byte sequence gives two, and the "!" after
    // it survives.
    const std::u32string replaced(bad.size(), utf8::replacementCharacter);
    EXPECT_EQ(utf8::decode(bad), replaced);
    EXPECT_EQ(utf8::decode(bad + "!"), replaced + U"!");
  }
}

TEST(Strings, SplitKeepsEmptyPiecesAndReplaceDoesNotSearchAgain) {
  EXPECT_THAT(split("a||b|", "|"), testing::ElementsAre("a", "", "b", ""));
  EXPECT_THAT(split("", ","), testing::ElementsAre(""));
  EXPECT_EQ(replaceAll("a&b&", "&", "&&"), "a&&b&&");
}

}  // namespace
}  // namespace pelor
