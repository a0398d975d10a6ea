/*
 * Checks the masking of forbidden words. parseFile takes a list of regular expressions split at
 * CRLF, and replace puts the mask over what they match, whatever the case of the letters. Each
 * parseFile call replaces the list before it, so the cases can run in a row without clearing
 * anything.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/common/ForbiddenWords.h"
#include "tests/support/data/TestEnvironment.h"

namespace pelor::Common {
namespace {

class ForbiddenWords : public testing::Test {
 protected:
  test::TestEnvironment environment;
};

TEST_F(ForbiddenWords, NothingIsMaskedWithoutWords) {
  EXPECT_FALSE(Rexp());
  EXPECT_EQ(replace("bad", "*"), "bad");
  parseFile("\r\n\r\n");
  // A list without words still counts as loaded, but its blank lines must not become patterns that
  // match everywhere.
  EXPECT_TRUE(Rexp());
  EXPECT_EQ(replace("bad", "*"), "bad");
}

TEST_F(ForbiddenWords, MasksWordsAndPatterns) {
  // An empty match is left alone, so x* turns axxb into a*b. Group numbers belong to their own
  // line: \1 in the second pattern means (b). A lone line feed does not split the list.
  const struct {
    const char* file;
    const char* text;
    const char* masked;
  } cases[] = {
      {"bad\r\nword\r\nbad\r\n", "BAD words, badbad", "* *s, **"},
      {"bad", "", ""},
      {"дурак\r\nété", "ДУРАК en ÉTÉ", "* en *"},
      {"a.c", "abc a-c aяc ac", "* * * ac"},
      {"\\u0436\\x41", "Жa", "*"},
      {"bad\nword\n", "bad word", "bad word"},
      {"\uFEFFbad", "bad", "*"},
      {"b\r\nbad\r\nBadly\r\nba.", "badly bad b", "* * *"},
      {"abc\r\ncd", "abcd cd", "*d *"},
      {"x*", "axxb", "a*b"},
      {"^a", "aaa", "*aa"},
      {"(a)\\1\r\n(b)\\1", "aa bb ab", "* * ab"},
      {"bad", "\xFF bad \xD0", "\uFFFD * \uFFFD"},
  };
  for (const auto& each : cases) {
    parseFile(each.file);
    EXPECT_EQ(replace(each.text, "*"), each.masked) << each.file;
  }
}

TEST_F(ForbiddenWords, AListMayBeLargerThanAnyOnePattern) {
  std::string file;
  for (int i = 0; i < 5000; ++i) file += fmt::format("forbidden{}\r\n", i);
  parseFile(file);
  // forbidden4999 also begins with the entries forbidden4, forbidden49 and forbidden499; the
  // single star shows that the longest one wins.
  EXPECT_EQ(replace("forbidden0 forbidden4999 forbidden", "*"), "* * forbidden");
}

}  // namespace
}  // namespace pelor::Common
