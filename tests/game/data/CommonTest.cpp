#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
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

void expectTexts(std::initializer_list<std::pair<std::string, std::string>> actualAndExpected) {
  for (const auto& [actual, expected] : actualAndExpected) EXPECT_EQ(actual, expected);
}

class CommonTest : public testing::Test {
 protected:
  test::TestEnvironment environment;
  test::TestSheets sheets;
};

TEST_F(CommonTest, TheClockFollowsTheServerFromTheMiddleOfTheExchange) {
  environment.setWallMillis(1000);
  setTimeOff(100, 500, 120);
  EXPECT_EQ(now(), 1390);
}

TEST_F(CommonTest, DurationsChangeTheirUnitAtTheRightSecond) {
  sheets.setText("RemainTime1", "{0}h{1}m");
  const double present = now() / 1000;
  expectTexts({{formatTime(-5), "00:00"},
               {formatTime(5, true), "00:00:05"},
               {formatTime(360'061), "100:01:01"},
               {formatZhCNTime(0), "Expired"},
               {formatZhCNTime(3600), "1Hour0Minute0Second"},
               {formatFrTime(61), "0h2m"},
               {formatFrTime(3599), "0h60m"},
               {getTimeHavePass(present + 5), "0Minutes"},
               {getTimeHavePass(present - 3600), "60Minutes"},
               {getTimeHavePass(present - 86'400), "24Hour"},
               {getTimeHavePass(present - 86'401), "1Day"},
               {getTimeHavePass(present - 172'801, false), "48Hour"}});
}

TEST_F(CommonTest, DatesAndTheDailyResetFollowTheTimeZone) {
  environment.setUtcOffsetMillis(-5 * hourMillis);
  EXPECT_EQ(timeForm(1'709'258'700), "02/29  21:05");

  environment.setWallMillis(9 * hourMillis - 1);
  EXPECT_EQ(getTargetTimeTodayOrTomorrow(4), "TodayHours");
  environment.setWallMillis(9 * hourMillis);
  EXPECT_EQ(getTargetTimeTodayOrTomorrow(4), "TomorrowHours");
}

TEST_F(CommonTest, ADateInWordsLeavesOutZeroMinutes) {
  sheets.setText("DateString1", "{1}.{0}. {2}:{3}");
  sheets.setText("DateString2", "{1}.{0}. {2}h");
  expectTexts({{getChnaTime(1'709'258'700), "1.3. 2:5"}, {getChnaTime(1'709'258'400), "1.3. 2h"}});
  EXPECT_THROW(getChnaTime(1e300), Error);
}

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

TEST_F(CommonTest, NumbersAreShortenedAndSpelt) {
  expectTexts({{getCurrencyNumber(99'999), "99999"},
               {getCurrencyNumber(999'999), "999TenThousand"},
               {getCurrencyNumber(1'000'000), "1HundredMillion"},
               {formatAptitude(1234), "12.3"},
               {formatAptitude(1600), "16.0"},
               {getChineseNum(12), "TenTwo"},
               {getChineseNum(20), "TwoTen"}});
  EXPECT_THROW(getChineseNum(100), Error);
}

TEST_F(CommonTest, PlaceholdersAndSheetReferencesAreFilledAndLinksPassThrough) {
  sheets.add<SheetItemData>({.ID = 1001, .Name = "Sword {0}", .Level = 7});
  expectTexts({{Substitute("{0}{0} {1} {2}", 5, 0.85), "55 0.85 {2}"},
               {Substitute("{0} and {1}", "x{1}", "y"), "xy and y"},
               {Substitute("{SheetItemData|1001|Level} {0}", "{SheetItemData|1001|Level}"),
                "{SheetItemData|1001|Level} 7"},
               {getStringValue("{SheetItemData|9|Name}, {item|9} {} {open"),
                "SheetItemData|9|Name, {item|9} {} {open"},
               {replaceString("{0} won {1}|f|{player|P|1a}|f|{SheetItemData|1001|Name}"),
                "{player|P|1a} won Sword {0}"},
               {replaceString("fr|world|de|world|en|f|x|world|ru"), "en|f|x"},
               {replaceString("fr|world|de"), ""}});
}

TEST_F(CommonTest, ForbiddenWordsAreMaskedInAnyCaseAndAnInvalidLineSpoilsNoOther) {
  EXPECT_EQ(replace("bad", "***"), "bad");
  parseFile("bad\r\n(unclosed\r\nbadger\r\n\r\nдурак\r\nb[eê]te\r\n\\u00e9cu\r\nx*\r\n");
  expectTexts({{replace("a BADger is Bad", "***"), "a *** is ***"},
               {replace("ДУРАК, BÊTE, Écu", "*"), "*, *, *"},
               {replace("(unclosed \xFF", "*"), "(unclosed \uFFFD"}});
}

TEST_F(CommonTest, NamesMayNotHoldBlanksOrTokenCharacters) {
  for (const char* name : {"a b", "a\u3000b", "x$y", "a{b", "a|b", "<b"}) {
    EXPECT_TRUE(checkName(name)) << name;
  }
  for (const char* name : {"", "a_b", "剑\r"}) EXPECT_FALSE(checkName(name)) << name;
}

TEST(EntityIds, ReadLowWordFirstAndNameTheirServer) {
  const Bytes wire = {0x2A, 0, 0, 0, 0x3F, 0, 0x40, 0x01};
  ByteReader reader(wire);
  const EntityId id = EntityId::deserialize(reader);
  EXPECT_EQ(id.idString(), "140003f0000002a");
  EXPECT_EQ(EntityId::get("140003f0000002a"), id);
  EXPECT_EQ(EntityId::get("zz"), EntityId::Empty);

  CombinedName::CurrentServerId = 12;
  EXPECT_EQ(CombinedName::getPlayerName(id, "Ann"), "S5.Ann");
  EXPECT_EQ(CombinedName::getPlayerName(EntityId(7), "Ann"), "S12.Ann");
  EXPECT_EQ(CombinedName::getPlayerName(std::nullopt, "Ann"), "S12.Ann");
  EXPECT_EQ(Int64::fromNumber(1'704'110'400'123.0).value(), 1'704'110'400'123U);
}

}  // namespace
}  // namespace pelor::Common
