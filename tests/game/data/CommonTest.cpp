/*
 * Pins the exact results of the shared helpers for time, numbers, random draws, text substitution
 * and word masking, and of the entity ids and player names. A test first sets the clock, time
 * zone, channel, texts or item rows on its fixture, then calls free functions that pick these up
 * without being handed them. Most results are compared as pairs of texts. A text key that no test
 * has set reads as its own name, which is why "Hour" or "TenThousand" turn up in expected values.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "game/data/CombinedName.h"
#include "game/data/Int64.h"
#include "game/data/common/Clock.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Random.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetItemData.h"
#include "tests/support/data/TestEnvironment.h"
#include "tests/support/data/TestSheets.h"

namespace pelor::Common {
namespace {

constexpr std::int64_t hourMillis = 3'600'000;

std::string repeat(std::string_view text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// The whole list is built before the first comparison, so all its calls see the same texts and
// sheets. A mismatch doesn't stop the loop, and the later pairs are still compared.
void expectTexts(std::initializer_list<std::pair<std::string, std::string>> actualAndExpected) {
  for (const auto& [actual, expected] : actualAndExpected) EXPECT_EQ(actual, expected);
}

// The test framework builds a new fixture for each test, so texts and rows set in one don't reach
// the next. The environment is declared first and therefore outlives the sheets.
class CommonTest : public testing::Test {
 protected:
  test::TestEnvironment environment;
  test::TestSheets sheets;
};

// The request left at 100 and the answer came at 120, so the server's 500 belongs to the middle,
// 110. The offset is 390, and a wall clock of 1000 reads 1390.
TEST_F(CommonTest, TheClockFollowsTheServerFromTheMiddleOfTheExchange) {
  environment.setWallMillis(1000);
  setTimeOff(100, 500, 120);
  EXPECT_EQ(now(), 1390);
}

// formatFrTime rounds up to whole minutes: 3541 seconds are 59 minutes and 1 second, hence 60
// minutes, which carry over to "1h0m", while 3540 stay at 59. getTimeHavePass gives 0 minutes for
// a time that is still ahead, and changes unit one second past the full hour or day.
TEST_F(CommonTest, DurationsChangeTheirUnitAtTheRightSecond) {
  sheets.setText("RemainTime1", "{0}h{1}m");
  const double present = now() / 1000;
  expectTexts({{formatTime(-5), "00:00"},
               {formatTime(5, true), "00:00:05"},
               {formatTime(360'061), "100:01:01"},
               {formatZhCNTime(0), "Expired"},
               {formatZhCNTime(3600), "1Hour0Minute0Second"},
               {formatFrTime(61), "0h2m"},
               {formatFrTime(3599), "1h0m"},
               {formatFrTime(3541), "1h0m"},
               {formatFrTime(3540), "0h59m"},
               {formatFrTime(3601), "1h1m"},
               {getTimeHavePass(present + 5), "0Minutes"},
               {getTimeHavePass(present - 3600), "60Minutes"},
               {getTimeHavePass(present - 86'400), "24Hour"},
               {getTimeHavePass(present - 86'401), "1Day"},
               {getTimeHavePass(present - 172'801, false), "48Hour"}});
}

// The blank at the end of "h " is dropped when the unit stands alone, but the one in front of "
// min" stays. formatZhCNTime takes the key "Minute" and the single-unit forms take "Minutes", so
// both need a text. 90,061 seconds are one of each unit: 86,400 + 3,600 + 60 + 1.
TEST_F(CommonTest, ATimeInOneUnitEndsAtItsUnitWithoutTheBlankThatPartsUnits) {
  sheets.setText("Day", "d ");
  sheets.setText("Hour", "h ");
  sheets.setText("Minute", "m ");
  sheets.setText("Minutes", " min");
  sheets.setText("Second", "s");
  const double present = now() / 1000;
  expectTexts({{formatLargestUnit(7300), "2h"},
               {formatLargestUnit(3599), "59 min"},
               {formatLargestUnit(0), "0s"},
               {getTimeHavePass(present - 7200), "2h"},
               {getTimeHavePass(present - 90'000), "1d"},
               {formatZhCNTime(90'061), "1d 1h 1m 1s"}});
}

// How long ago counts whole units down, as the arena's and the guild's logs read it: 4 days and 40
// minutes are "4d", until the fifth day has passed whole. Each unit begins just past the whole
// larger one: an hour is still "60 min", a day "24h".
TEST_F(CommonTest, HowLongAgoCountsWholeUnitsDown) {
  sheets.setText("Day", "d ");
  sheets.setText("Hour", "h ");
  sheets.setText("Minutes", " min");
  constexpr int minute = 60;
  constexpr int hour = 60 * minute;
  constexpr int day = 24 * hour;
  struct Case {
    int elapsed;
    const char* days;
    const char* hours;  ///< without the day form, as the guild's mercenaries read it
  };
  // The first minute already counts as one, so 0 to 119 seconds all read "1 min"; only a time
  // ahead of the clock gives 0. Without the day form the hours run on: 4 days and 40 minutes are
  // 96h.
  for (const Case& each :
       {Case{-30, "0 min", "0 min"}, Case{0, "1 min", "1 min"}, Case{minute, "1 min", "1 min"},
        Case{2 * minute - 1, "1 min", "1 min"}, Case{hour - 1, "59 min", "59 min"},
        Case{hour, "60 min", "60 min"}, Case{hour + 1, "1h", "1h"}, Case{2 * hour - 1, "1h", "1h"},
        Case{day, "24h", "24h"}, Case{day + 1, "1d", "24h"}, Case{2 * day - 1, "1d", "47h"},
        Case{4 * day + 40 * minute, "4d", "96h"}, Case{5 * day - 1, "4d", "119h"},
        Case{5 * day, "5d", "120h"}}) {
    SCOPED_TRACE(each.elapsed);
    // Partway through the present second, as the clock reads between two of them.
    const double time = now() / 1000 - each.elapsed - 0.25;
    EXPECT_EQ(getTimeHavePass(time), each.days);
    EXPECT_EQ(getTimeHavePass(time, false), each.hours);
  }
}

// The time stamp is 02:05 UTC on March 1, 2024, which five hours further west is still 21:05 on
// February 29. In the same zone 09:00 UTC is 04:00, so a target hour of 4 is today's until one
// millisecond before and tomorrow's from that moment on.
TEST_F(CommonTest, DatesAndTheDailyResetFollowTheTimeZone) {
  environment.setUtcOffsetMillis(-5 * hourMillis);
  EXPECT_EQ(timeForm(1'709'258'700), "02/29  21:05");

  environment.setWallMillis(9 * hourMillis - 1);
  EXPECT_EQ(getTargetTimeTodayOrTomorrow(4), "TodayHours");
  environment.setWallMillis(9 * hourMillis);
  EXPECT_EQ(getTargetTimeTodayOrTomorrow(4), "TomorrowHours");
}

// Placeholder 0 is the month and 1 the day, so "1.3." is March 1. Minutes aren't padded: 02:05
// gives "2:5". At 02:00 the second text is used, which has no place for them. A time far outside
// the calendar throws.
TEST_F(CommonTest, ADateInWordsLeavesOutZeroMinutes) {
  sheets.setText("DateString1", "{1}.{0}. {2}:{3}");
  sheets.setText("DateString2", "{1}.{0}. {2}h");
  expectTexts({{getChnaTime(1'709'258'700), "1.3. 2:5"}, {getChnaTime(1'709'258'400), "1.3. 2h"}});
  EXPECT_THROW(getChnaTime(1e300), Error);
}

// The second bound is never drawn. From -2 to -5 the cut toward zero turns a share of -2.9 into
// -2, giving -4 at the lowest; rounding down would reach -5 and miss -2. With even draws, 200 of
// them practically can't miss one of three values.
TEST_F(CommonTest, RandomRangesAreCutTowardZero) {
  const auto draws = [](auto draw) {
    std::set<int> values;
    for (int i = 0; i < 200; ++i) values.insert(draw());
    return values;
  };
  EXPECT_EQ(draws([] { return rand_int(3); }), (std::set{0, 1, 2}));
  EXPECT_EQ(draws([] { return random(1, 4); }), (std::set{1, 2, 3}));
  EXPECT_EQ(draws([] { return random(5, 5); }), (std::set{5}));
  EXPECT_EQ(draws([] { return random(-2, -5); }), (std::set{-4, -3, -2}));
}

// Shortening drops the rest: 999,999 becomes 999, a division by 1,000 whatever the key's name
// says. Only getCurrencyNumber shortens; amountOfCurrency writes 10000 in full and puts the name
// in lower case, which amountOf leaves alone.
TEST_F(CommonTest, NumbersAreShortenedAndSpelt) {
  expectTexts({{getCurrencyNumber(99'999), "99999"},
               {getCurrencyNumber(999'999), "999TenThousand"},
               {getCurrencyNumber(1'000'000), "1HundredMillion"},
               {formatAptitude(1234), "12.3"},
               {formatAptitude(1600), "16.0"},
               {getChineseNum(12), "TenTwo"},
               {getChineseNum(20), "TwoTen"},
               {getChineseNum(100), "100"},
               {amountOf(2, "Minor Elixir"), "2 Minor Elixir"},
               {amountOf(7, ""), "7"},
               {amountOfCurrency(10'000, "Silver"), "10000 silver"},
               {amountOfCurrency(-5, "Guild seals"), "-5 guild seals"},
               {amountOfCurrency(7, ""), "7"},
               {timesOf("Silver", 3000), "Silver ×3000"}});
}

// A reference is resolved in an argument but not in the format of Substitute. An unknown row loses
// its braces, while a token that names no sheet keeps them. In replaceString the first part before
// "|f|" is the format, and "|world|" parts the languages, of which this channel takes the third,
// or an empty text if there are only two.
TEST_F(CommonTest, PlaceholdersAndSheetReferencesAreFilledAndLinksPassThrough) {
  sheets.add<SheetItemData>({.ID = 1001, .Name = "Sword {0}", .Level = 7});
  expectTexts({{Substitute("{0}{0} {1} {2}", 5, 0.85), "55 0.85 {2}"},
               {Substitute("{SheetItemData|1001|Level} {0}", "{SheetItemData|1001|Level}"),
                "{SheetItemData|1001|Level} 7"},
               {getStringValue("{SheetItemData|9|Name}, {item|9} {} {open"),
                "SheetItemData|9|Name, {item|9} {} {open"},
               {replaceString("{0} won {1}|f|{player|P|1a}|f|{SheetItemData|1001|Name}"),
                "{player|P|1a} won Sword {0}"},
               {replaceString("fr|world|de|world|en|f|x|world|ru"), "en|f|x"},
               {replaceString("fr|world|de"), ""}});
}

/// Substitution as it was, when each argument was put into the text that held the earlier ones.
std::string substitutedOneAfterTheOther(std::string text, const std::vector<std::string>& values) {
  // Later rounds also search what earlier ones put in, so this serves as a reference only for
  // arguments that hold no braces once resolved.
  for (std::size_t i = 0; i < values.size(); ++i) {
    text = replaceAll(text, "{" + std::to_string(i) + "}", getStringValue(values[i]));
  }
  return text;
}

TEST_F(CommonTest, TextsWhoseArgumentsHoldNoBracesReadAsTheyAlwaysDid) {
  sheets.add<SheetItemData>({.ID = 1001, .Name = "Sword", .Level = 7});
  const char* formats[] = {
      "{0} of {1}",
      "{0}{0}",
      "{1}",
      "{{0}} {2} {01} {0",
      "Hire {1} from {0} for this fight, for {2} silver?",
      "VIP {0} allows {1} casts a day. Become VIP {0}?",
      "{0}/{1} at {2}h {3}m",
      "\\s(+{0}%)",
      "The {1} opens its doors to VIP {0} and above.",
      "{SheetItemData|1001|Name} {0}",
  };
  const std::vector<std::vector<std::string>> argumentLists = {
      {}, {"a"}, {"a", "b"}, {"Ann", "0.85", "", "x|y"}, {"{SheetItemData|1001|Level}", "12"}};
  for (const char* format : formats) {
    for (const auto& arguments : argumentLists) {
      EXPECT_EQ(Substitute(format, arguments), substitutedOneAfterTheOther(format, arguments))
          << format << " with " << arguments.size();
    }
  }
  expectTexts({{Substitute("{0}-{1}", std::vector<std::string>{"a", "b"}), "a-b"},
               {replaceString("Total {0}|f|"), "Total "},
               {replaceString("{0} won {1}|f|{player|P1|1a}|f|{SheetItemData|1001|Name}"),
                "{player|P1|1a} won Sword"}});
}

TEST_F(CommonTest, WhatAnArgumentBringsInIsNeverFilledAgain) {
  // Each argument doubles the one after it: filled one after the other, 21 arguments of 6 bytes
  // made a megabyte, and the same in a free text of the server made gigabytes.
  std::vector<std::string> doubling;
  // Counting starts at 1, so argument 0 names argument 1, and so on up to the "x" at index 20.
  for (int i = 1; i <= 20; ++i) doubling.push_back(repeat("{" + std::to_string(i) + "}", 2));
  doubling.push_back("x");
  sheets.add<SheetItemData>({.ID = 1001, .Name = "Sword {1}"});
  expectTexts({{Substitute("{0}", doubling), "{1}{1}"},
               {replaceString("{0}|f|" + join(doubling, "|f|")), "{1}{1}"},
               {Substitute("{0} and {1}", "x{1}", "y"), "x{1} and y"},
               {Substitute("{0}", "{SheetItemData|1001|Name}", "y"), "Sword {1}"}});
}

// The leading "a" makes every two-byte character start at an odd offset, so the last one that fits
// ends one byte short of the limit. The texts below consist of one-byte characters and fill it
// exactly.
TEST_F(CommonTest, ASubstitutedTextIsCutAtSixtyFourKilobytesBetweenCharacters) {
  const std::string accented = "\u00e9";
  const std::string filled = Substitute("a" + repeat("{0}", 100), repeat(accented, 1000));
  EXPECT_EQ(filled.size(), maxSubstitutedBytes - 1);
  EXPECT_TRUE(filled.ends_with(accented));

  sheets.add<SheetItemData>({.ID = 1, .Name = std::string(100, 'n')});
  environment.setChannelId("de");
  for (const std::string& text : {replaceString(repeat("{0}", 20'000) + "|f|four"),
                                  getStringValue(repeat("{SheetItemData|1|Name}", 1000)),
                                  replaceString("a|world|" + std::string(70'000, 'x'))}) {
    EXPECT_EQ(text.size(), maxSubstitutedBytes);
  }
}

// Angle brackets that open, quotes, braces, bars and ampersands of an argument become character
// references; a closing bracket stays. The name found in a sheet goes in unescaped, but its "{1}"
// isn't filled. The format's own tags and bar are kept.
TEST_F(CommonTest, PushedArgumentsShowAsTheyAreWrittenAndOnlyTheFormatTakesEffect) {
  sheets.add<SheetItemData>({.ID = 1001, .Name = "Sword {1}"});
  const std::string forged = R"(<font size="127" color="#ff0000">GM</font>{player|Admin|1})";
  expectTexts(
      {{substitutePushed("<b>{0}</b> and {1}", {"Ann", "7"}), "<b>Ann</b> and 7"},
       {substitutePushed("{0} joined", {forged}),
        "&#60;font size=&#34;127&#34; color=&#34;#ff0000&#34;>GM&#60;/font>"
        "&#123;player&#124;Admin&#124;1&#125; joined"},
       {substitutePushed("{0}|{1}", {"x|world|y", "{1}&amp;"}),
        "x&#124;world&#124;y|&#123;1&#125;&#38;amp;"},
       {substitutePushed("{0} {1}", {"{SheetItemData|1001|Name}", "{SheetItemData|9|Name}"}),
        "Sword {1} SheetItemData&#124;9&#124;Name"}});
}

// The first check needs the list still unloaded. Lines are patterns: "badger" is masked whole
// although "bad" stands before it, and "x*", which also matches nothing at all, puts no mask
// between letters. A byte that isn't valid UTF-8 comes back as U+FFFD.
TEST_F(CommonTest, ForbiddenWordsAreMaskedInAnyCaseAndAnInvalidLineSpoilsNoOther) {
  EXPECT_EQ(replace("bad", "***"), "bad");
  parseFile("bad\r\n(unclosed\r\nbadger\r\n\r\nдурак\r\nb[eê]te\r\n\\u00e9cu\r\nx*\r\n");
  expectTexts({{replace("a BADger is Bad", "***"), "a *** is ***"},
               {replace("ДУРАК, BÊTE, Écu", "*"), "*, *, *"},
               {replace("(unclosed \xFF", "*"), "(unclosed \uFFFD"}});
}

// True means that the name is refused. U+3000 is the wide blank of East Asian text. An empty name
// passes here.
TEST_F(CommonTest, NamesMayNotHoldBlanksOrTokenCharacters) {
  for (const char* name : {"a b", "a\u3000b", "x$y", "a{b", "a|b", "<b"}) {
    EXPECT_TRUE(checkName(name)) << name;
  }
  for (const char* name : {"", "a_b", "剑\r"}) EXPECT_FALSE(checkName(name)) << name;
}

// The low word is 0x2A and the high one 0x0140003F, each with its lowest byte first. The text puts
// the high word in front, without its leading zero, and pads the low one to eight digits.
TEST(EntityIds, ReadLowWordFirstAndNameTheirServer) {
  const Bytes wire = {0x2A, 0, 0, 0, 0x3F, 0, 0x40, 0x01};
  ByteReader reader(wire);
  const EntityId id = EntityId::deserialize(reader);
  EXPECT_EQ(id.idString(), "140003f0000002a");
  EXPECT_EQ(EntityId::get("140003f0000002a"), id);
  EXPECT_EQ(EntityId::get("zz"), EntityId::Empty);

  CombinedName::CurrentServerId = 12;
  // The high word holds 5 above its lower 22 bits, as 0x01400000 is 5 times 0x400000. An id of 7
  // has nothing there, so the current server, 12, is named instead, as it is without an id.
  EXPECT_EQ(CombinedName::getPlayerName(id, "Ann"), "S5.Ann");
  EXPECT_EQ(CombinedName::getPlayerName(EntityId(7), "Ann"), "S12.Ann");
  EXPECT_EQ(CombinedName::getPlayerName(std::nullopt, "Ann"), "S12.Ann");
  EXPECT_EQ(Int64::fromNumber(1'704'110'400'123.0).value(), 1'704'110'400'123U);
}

}  // namespace
}  // namespace pelor::Common
