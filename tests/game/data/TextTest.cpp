/*
 * Checks the ways in which the game gets its texts: the Lang accessors, names for codes,
 * references to sheet cells inside a text, and server texts that carry several translations. Lang
 * reads rows that TestSheets supplies, and tests change them with setText. Names computed at run
 * time go through textByName, which answers with an empty text for an unknown name, whereas the
 * code tables throw for a code outside their range.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "tests/support/data/TestEnvironment.h"
#include "tests/support/data/TestSheets.h"

namespace pelor {
namespace {

class Texts : public testing::Test {
 protected:
  // The name of item 2 is itself a reference to item 1, which shows whether inserted text is
  // scanned a second time.
  Texts() { sheets.add<SheetItemData>({{.ID = 1, .Name = "Sword"}, {.ID = 2, .Name = sword}}); }

  static constexpr const char* sword = "{SheetItemData|1|Name}";
  test::TestSheets sheets;
  test::TestEnvironment environment;
};

TEST_F(Texts, OnlyBackslashNBecomesALineBreak) {
  // In the raw text, two backslashes before an n are no escape: the first one stays and the second
  // makes the line break together with the n.
  sheets.setText("OK", R"( a\nb\tc\\nd\N )");
  EXPECT_EQ(Lang::OK(), " a\nb\\tc\\\nd\\N ");
}

TEST_F(Texts, NineLanguageKeysEndInABlank) {
  // The row names of these keys end in a blank but their accessors do not, so both rows are
  // present here and the one with the blank must be chosen. textByName takes the accessor's name,
  // never the row's.
  sheets.setText("switch_Language9 ", "with");
  sheets.setText("switch_Language9", "without");
  sheets.setText("switch_Language10", "ten");
  EXPECT_EQ(Lang::switch_Language9(), "with");
  EXPECT_EQ(Lang::textByName("switch_Language9"), "with");
  EXPECT_EQ(Lang::textByName("switch_Language9 "), "");
  EXPECT_EQ(Lang::switch_Language10(), "ten");
}

TEST_F(Texts, ComputedNamesReachExactlyTheAccessors) {
  // Unless a test sets it, a text is the name of its own accessor, so an accessor that reads
  // another's row would be noticed.
  for (const Lang::Key& key : Lang::keys()) ASSERT_EQ(Lang::textByName(key.accessor), key.accessor);

  sheets.setText("PartnerUpgradeSpell_neg_2", "a row without an accessor");
  for (const char* name : {"PartnerUpgradeSpell_neg_2", "ok", "replaceString", "", "zzz"}) {
    EXPECT_EQ(Lang::textByName(name), "") << name;
  }
}

TEST_F(Texts, CodesHaveNamesAndBadCodesThrow) {
  EXPECT_EQ(Enums::GuildPositionText(Enums::GuildPosition_None), "");
  EXPECT_EQ(Enums::GuildPositionText(Enums::GuildPosition_Member), "Member");
  EXPECT_EQ(Enums::CLASS_NAME(13), "Class_Magebane");
  // Code 2 is within range but has no entry, so the result is empty; codes out of range throw.
  EXPECT_FALSE(Enums::SoulStoneInfos(2));
  EXPECT_THROW(Enums::GuildPositionText(5), Error);
  EXPECT_THROW(Enums::EquipmentTypeNames(-1), Error);
}

TEST_F(Texts, SheetReferencesAreResolvedOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"a {SheetItemData|1|Name} b {SheetItemData|1|ID} c", "a Sword b 1 c"},
      {"{SheetItemData|2|Name}", sword},
      {"{SheetItemData|9|Name}", "SheetItemData|9|Name"},
      {"{SheetItemData|1|name}", "SheetItemData|1|name"},
      {"{SheetItemData|1}", "SheetItemData|1"},
      {"{}{SheetItemData|1|Name}", "{}Sword"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Common::getStringValue(text), expected);

  // Other braces stay whole. In the third text the first brace opens the reference, so its content
  // begins with a{ and names no sheet.
  for (const char* unchanged : {"a {player|Ann|1a} b {item|1} c", "{SheetRewardData|1|ID}",
                                "{a{SheetItemData|1|Name}", "} {SheetItemData|1|Name", ""}) {
    EXPECT_EQ(Common::getStringValue(unchanged), unchanged);
  }
}

TEST_F(Texts, ServerTextsPickTheChannelsTranslation) {
  // The separator is the word world with a bar on either side; single bars belong to the text, as
  // in C|f|x. The channel ru wants a fourth part, which is absent, and an unknown channel gets the
  // first.
  const std::pair<const char*, const char*> cases[] = {
      {"fr", "A"}, {"de", "B"}, {"en", "C|f|x"}, {"ru", ""}, {"other", "A"}};
  for (const auto& [channel, expected] : cases) {
    environment.setChannelId(channel);
    EXPECT_EQ(Common::replaceString("A|world|B|world|C|f|x"), expected) << channel;
  }
}

}  // namespace
}  // namespace pelor
