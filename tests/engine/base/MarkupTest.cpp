/*
 * Checks that escaping turns only the characters that matter into numeric references, keeps an
 * already escaped less-than sign as it is, and in the quoting form covers braces and bars too.
 */
#include <gtest/gtest.h>

#include "engine/base/Markup.h"

namespace pelor::test {
namespace {

TEST(Markup, EscapesWhatCouldOpenATagEndAnAttributeOrNameACharacter) {
  EXPECT_EQ(escapeMarkup("<u>l'or</u> \"&#10;\""), "&#60;u>l'or&#60;/u> &#34;&#38;#10;&#34;");
}

TEST(Markup, LeavesALessThanSignThatTheSenderEscaped) {
  EXPECT_EQ(escapeMarkup("1 &#60; 2"), "1 &#60; 2");
}

TEST(Markup, QuotesWhatCouldOpenCloseOrSplitATokenOfAFilledText) {
  EXPECT_EQ(quoteMarkup("<b>{SheetItemData|1|Name}&"),
            "&#60;b>&#123;SheetItemData&#124;1&#124;Name&#125;&#38;");
}

}  // namespace
}  // namespace pelor::test
