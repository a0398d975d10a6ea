/*
 * Checks how rows are found, by the typed find functions of the sheets and by SheetRegistry, which
 * takes the sheet, key and column as text. TestSheets fills the sheets first, and repeated add
 * calls extend a sheet. The typed functions compare each key part exactly, while the registry
 * converts a textual key to the type of the key column before it looks.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/data/SheetLayout.h"
#include "game/data/SheetRegistry.h"
#include "game/data/sheets/SheetCountryConfigData.h"
#include "game/data/sheets/SheetEffectsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeExpData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "tests/support/data/TestSheets.h"

namespace pelor {
namespace {

class Lookup : public testing::Test {
 protected:
  test::TestSheets sheets;
};

TEST_F(Lookup, EveryPartOfAKeyCountsExactly) {
  // The keys 1, 23 and 12, 3 would both read 123 if their parts were simply joined, so they must
  // be told apart as separate numbers.
  sheets.add<SheetLifeExpData>({{1, 23, 100}, {12, 3, 200}, {-1, 0, 300}});
  EXPECT_EQ(SheetLifeExpData::findByQuality_Level(1, 23)->Exp, 100);
  EXPECT_EQ(SheetLifeExpData::findByQuality_Level(12, 3)->Exp, 200);
  EXPECT_EQ(SheetLifeExpData::findByQuality_Level(-1, 0)->Exp, 300);
  EXPECT_FALSE(SheetLifeExpData::findByQuality_Level(23, 1));

  sheets.add<SheetCountryConfigData>({{"fr", 1, 3}, {"fr ", 1, 2}});
  EXPECT_EQ(SheetCountryConfigData::findByPK("fr", 1)->Arg, 3);
  EXPECT_FALSE(SheetCountryConfigData::findByPK("FR", 1));
  EXPECT_FALSE(SheetCountryConfigData::findByPK("fr", 2));
}

TEST_F(Lookup, ReachesEveryRowOfAFullSheet) {
  std::vector<SheetLifeExpData> rows;
  // 65535 rows are the most that the file's two-byte row count can express, hence the error on the
  // next add. Level equals the row's index, so list[row.Level] is the same row as long as the list
  // keeps insertion order.
  for (int level = 0; level < 65535; ++level) rows.push_back({.Quality = 1, .Level = level});
  sheets.add(rows);

  const auto list = SheetLifeExpData::findByQuality(1);
  ASSERT_EQ(list.size(), rows.size());
  for (const auto& row : rows) {
    ASSERT_EQ(SheetLifeExpData::findByQuality_Level(1, row.Level), list[row.Level]);
  }
  EXPECT_THROW(sheets.add(SheetLifeExpData{}), Error);
}

TEST_F(Lookup, TheFifthSpellSlotIsTheSixthColumn) {
  // Slots run from 1 to 5, and slot 5 skips the Spell5 column: it answers 60 from Spell6, not 50.
  const SheetRoleData role{.Spell1 = 10, .Spell5 = 50, .Spell6 = 60};
  EXPECT_EQ(role.spell(1), 10);
  EXPECT_EQ(role.spell(5), 60);
  EXPECT_THROW(role.spell(0), Error);
  EXPECT_THROW(role.spell(6), Error);
}

TEST_F(Lookup, TheRegistryHoldsTheSheetsWithOneKeyColumn) {
  EXPECT_EQ(std::ranges::count_if(sheetLayouts(), SheetRegistry::contains, &SheetLayout::name), 66);
  EXPECT_FALSE(SheetRegistry::contains("SheetItemPriceData"));
  EXPECT_FALSE(SheetRegistry::findByPK("SheetRewardData", "1"));
}

TEST_F(Lookup, TheRegistryConvertsKeysAndCells) {
  // Row 0 is needed because a key that is no number, abc or an empty text, converts to 0. Blanks
  // around a number are ignored and a fraction is cut off, so 12.9 finds row 12.
  sheets.add<SheetItemData>({{.ID = 0}, {.ID = 12}, {.ID = -3}});
  const std::pair<const char*, const char*> cases[] = {
      {" 12 ", "12"}, {"12.9", "12"}, {"-3", "-3"}, {"abc", "0"}, {"", "0"}};
  for (const auto& [key, id] : cases) {
    const auto row = SheetRegistry::findByPK("SheetItemData", key).value();
    EXPECT_EQ(SheetRegistry::columnText(row, "ID"), id) << key;
    EXPECT_FALSE(SheetRegistry::columnText(row, "id"));
  }

  sheets.add(SheetEffectsData{.ID = "12"});
  // Here the key column is text, so nothing is trimmed and the leading blank makes another key.
  EXPECT_TRUE(SheetRegistry::findByPK("SheetEffectsData", "12"));
  EXPECT_FALSE(SheetRegistry::findByPK("SheetEffectsData", " 12"));
}

}  // namespace
}  // namespace pelor
