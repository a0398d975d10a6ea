/*
 * Checks how markup becomes runs of formatted text and how a text field breaks, measures and
 * aligns lines, without drawing anything. describe() and linesOf() turn runs and lines into plain
 * strings that the cases compare. Wrapping depends on the field's width, so the cases set it
 * before they read a line or a character's bounds.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/Markup.h"
#include "engine/base/Utf8.h"
#include "engine/display/text/MarkupParser.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"

namespace pelor {
namespace {

using testing::ElementsAre;

/// Each run as "text:colour:size", with "_" when underlined.
std::string describe(std::string_view markup) {
  const StyledText text = parseMarkup(markup, {.size = 14, .color = 0x111111});
  std::string runs;
  for (const auto& [begin, end, format] : text.runs()) {
    runs +=
        fmt::format("[{}:{:x}:{}{}]", utf8::encode(text.characters().substr(begin, end - begin)),
                    format.color, format.size, format.underline ? "_" : "");
  }
  return runs;
}

std::vector<std::string> linesOf(const TextField& field) {
  std::vector<std::string> lines;
  for (const auto& line : field.layout().lines()) {
    const auto& characters = field.layout().text().characters();
    // A line's range includes the space or line break that ends it, which is why the expected
    // lines below keep them.
    lines.push_back(utf8::encode(characters.substr(line.begin, line.end - line.begin)));
  }
  return lines;
}

TEST(Markup, NestsAndToleratesWhatIsCutOrUnknown) {
  // A closing tag returns to the enclosing format, and a stray one does nothing. An unknown entity
  // stays as written, while an unknown or cut tag disappears. A colour that is not a number leaves
  // the old one, and a size of 9999 is capped at 127.
  const std::pair<const char*, const char*> cases[] = {
      {"<font color='#ff00' size='18'>a<font color=\"#0\">b</font>c</font>d",
       "[a:ff00:18][b:0:18][c:ff00:18][d:111111:14]"},
      {"<u>a</u><br>&#60;&amp;&bogus;", "[a:111111:14_][\n<&&bogus;:111111:14]"},
      {"<img src='x'>a</font><font color='#f", "[a:111111:14]"},
      {"<font color='red' size='9999'>a", "[a:111111:127]"}};
  for (const auto& [markup, runs] : cases) EXPECT_EQ(describe(markup), runs) << markup;
}

TEST(Markup, AnEscapedTextComesOutAsItWentIn) {
  // Contains an entity on purpose: the ampersand must be escaped too, or &lt; would come back as a
  // bare bracket.
  const std::string hostile = "<a href='x'>\"&lt;</a>";
  const StyledText text = parseMarkup(escapeMarkup(hostile), {});
  EXPECT_EQ(utf8::encode(text.characters()), hostile);
  EXPECT_TRUE(text.links().empty());
}

TEST(TextField, WrapsBetweenWordsAndIdeographsAndCutsOnlyWhatCannotFit) {
  const auto field = make<TextField>("", TextFormat{.size = 20});
  field->setWrap(TextWrap::Words);
  field->setWidth(70);

  field->setText("a лук tree");
  EXPECT_THAT(linesOf(*field), ElementsAre("a лук ", "tree"));
  field->setText("英雄的宝剑");
  // Three ideographs of size 20 take 60 of the 70, a fourth would not fit, and a break is allowed
  // between any two here.
  EXPECT_THAT(linesOf(*field), ElementsAre("英雄的", "宝剑"));
  field->setText("mmmmm\n");
  // The word is wider than the field, so it is cut inside. The break at its end opens an empty
  // last line.
  EXPECT_THAT(linesOf(*field), ElementsAre("mmm", "mm\n", ""));
}

TEST(TextField, MeasuresAtOnceWithLeadingIndentAndAlignment) {
  const auto field = make<TextField>("", TextFormat{.size = 20, .leading = -4});
  EXPECT_EQ(field->textHeight(), 0);
  field->setText("one");
  const double line = field->textHeight();

  field->setText("one two");
  field->setWrap(TextWrap::Words);
  field->setHangingIndent(10);
  field->setWidth(60);
  // Leading applies between lines, so two lines contain it once.
  EXPECT_EQ(field->textHeight(), 2 * line - 4);
  // Character 4 is the t of "two", the first on the wrapped line, which the hanging indent moves
  // in by 10.
  EXPECT_EQ(field->charBounds(4).x, TextField::gutter + 10);
  // Setting a text field's width changes the room for wrapping and leaves its scale alone.
  EXPECT_EQ(field->scaleX(), 1);

  field->setFormat({.size = 20, .align = TextAlign::Right});
  // Character 6 is the last of its line, so its right edge must touch the gutter.
  EXPECT_NEAR(field->charBounds(6).right(), 60 - TextField::gutter, 1e-9);
}

TEST(TextField, FindsTheLinkUnderAPoint) {
  const auto field = make<TextField>();
  field->setHtmlText("see <a href='item,7'>sword</a> here");
  // In "see sword here" character 5 is the w of the linked word and 11 the first e of "here",
  // outside the link.
  EXPECT_EQ(field->linkAt(field->charBounds(5).center()), "item,7");
  EXPECT_EQ(field->linkAt(field->charBounds(11).center()), "");
}

}  // namespace
}  // namespace pelor
