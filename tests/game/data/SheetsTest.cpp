/*
 * Checks the loaded sheets as a whole: the shape of the file, loading from bytes, lookups with
 * repeated keys and errors for what is missing. The helper builds a full file in which one sheet
 * has rows and the others have only a zero count. A load replaces the rows of all sheets at once
 * or, when it fails, leaves them as they were. The tests depend on that, since they mix rows added
 * by TestSheets with loaded files.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "game/data/Lang.h"
#include "game/data/SheetLayout.h"
#include "game/data/TableConfig.h"
#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeProData.h"
#include "tests/support/data/TestSheets.h"

namespace pelor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A file whose only rows are in one block: two of `SheetLifeProData`, written by hand.
Bytes fileWithLifeTexts() {
  Bytes file;
  for (const SheetLayout& sheet : sheetLayouts()) {
    // The first row is 2, 257 and я: the bytes 1, 1, 0, 0 make 257 in little-endian order, and the
    // text is two bytes long. The second is -1, 3 and an empty text, which is a length of 0 with
    // nothing behind it.
    const Bytes block = sheet.name != SheetLifeProData::sheetName
                            ? Bytes{0, 0}
                            : Bytes{2,    0,                                               //
                                    2,    0,    0,    0,    1, 1, 0, 0, 2, 0, 0xD1, 0x8F,  //
                                    0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 0, 0};
    file.insert(file.end(), block.begin(), block.end());
  }
  return file;
}

void load(ByteView file) {
  ByteReader reader(file);
  TableConfig::initialize(reader);
}

class Sheets : public testing::Test {
 protected:
  test::TestSheets sheets;
};

TEST_F(Sheets, TheFileHasNoHeaderSoItsShapeMustNotChangeUnnoticed) {
  std::size_t columns = 0;
  for (const SheetLayout& sheet : sheetLayouts()) columns += sheet.columns.size();
  // A file carries no names or column counts to compare with, so a sheet or column added or
  // removed shifts what is read after it. These totals make such a change fail here first.
  EXPECT_EQ(sheetLayouts().size(), 104U);
  EXPECT_EQ(columns, 771U);
  EXPECT_EQ(Lang::keys().size(), 1608U);
}

TEST_F(Sheets, LoadFromHandWrittenBytesAndIgnoreWhatTrails) {
  Bytes file = fileWithLifeTexts();
  file.push_back(0x77);
  load(file);

  EXPECT_EQ(SheetLifeProData::getDatas().size(), 2U);
  EXPECT_EQ(SheetLifeProData::findByPK(2, 257)->Text, "я");
  EXPECT_EQ(SheetLifeProData::findByPK(-1, 3)->Text, "");
  EXPECT_FALSE(SheetLifeProData::findByPK(2, 3));
}

TEST_F(Sheets, AFileCutAnywhereNamesItsSheetAndChangesNothing) {
  sheets.add<SheetItemData>({.ID = 1, .Name = "Sword"});
  const Bytes file = fileWithLifeTexts();
  // Each length short of the whole file is tried, the empty file included, and the error must name
  // a sheet wherever the cut falls.
  for (std::size_t size = 0; size < file.size(); ++size) {
    EXPECT_THAT([&] { load({file.data(), size}); }, ThrowsMessage<Error>(HasSubstr("Sheet")));
  }
  // The sheets before this one take two bytes each, and the first row takes twelve (4 + 4 + 2 +
  // 2), so the cut falls inside the ten bytes of the second row.
  const std::size_t insideSecondRow = 2 * findSheetLayout("SheetLifeProData")->block() + 16;
  EXPECT_THAT([&] { load({file.data(), insideSecondRow}); },
              ThrowsMessage<Error>(testing::ContainsRegex("SheetLifeProData.*row 2")));

  EXPECT_EQ(SheetItemData::findByPK(1)->Name, "Sword");
  // The first row had been read in full before that error, yet it must not show up.
  EXPECT_TRUE(SheetLifeProData::getDatas().empty());
}

TEST_F(Sheets, TheLaterOfTwoEqualKeysWinsWhileListsKeepFileOrder) {
  // The lookup by key answers 7, from the later of the equal rows, while getDatas still holds all
  // three. Keys 1, 12 and 11, 2 would look the same if joined to 112.
  sheets.add<SheetGemLevelInfoData>({{.GemPropType = 1, .GemLevel = 12, .PropAdd = 5},
                                     {.GemPropType = 11, .GemLevel = 2, .PropAdd = 6},
                                     {.GemPropType = 1, .GemLevel = 12, .PropAdd = 7}});
  EXPECT_EQ(SheetGemLevelInfoData::findByPK(1, 12)->PropAdd, 7);
  EXPECT_EQ(SheetGemLevelInfoData::findByPK(11, 2)->PropAdd, 6);
  EXPECT_EQ(SheetGemLevelInfoData::getDatas().size(), 3U);

  sheets.add<SheetItemComposeData>({{.ItemId = 5, .NeedItemId = 9},
                                    {.ItemId = 4, .NeedItemId = 8},
                                    {.ItemId = 5, .NeedItemId = 7}});
  std::vector<int> needed;
  for (const auto row : SheetItemComposeData::findByItemId(5)) needed.push_back(row->NeedItemId);
  EXPECT_THAT(needed, testing::ElementsAre(9, 7));
  EXPECT_TRUE(SheetItemComposeData::findByItemId(6).empty());
}

TEST_F(Sheets, AMissingRowOrTextIsAnErrorThatNamesIt) {
  // findByPK itself does not throw for a missing row; its result can be tested as false, and the
  // error comes when a field is reached through it. An index outside the list behaves the same
  // way.
  EXPECT_THAT([] { return SheetItemData::findByPK(404)->ID; },
              ThrowsMessage<Error>(HasSubstr("SheetItemData")));
  EXPECT_THROW((void)SheetItemData::getDatas()[-1]->ID, Error);

  sheets.setText("OK", "Fine");
  EXPECT_EQ(Lang::OK(), "Fine");
  EXPECT_EQ(Lang::textByName("OK"), "Fine");
  EXPECT_EQ(Lang::textByName("NoSuchAccessor"), "");
  // This file has no texts, so the row set above is gone. The accessor must notice that and not
  // answer with the earlier Fine.
  load(fileWithLifeTexts());
  EXPECT_THAT(Lang::OK, ThrowsMessage<Error>(HasSubstr("OK")));
}

}  // namespace
}  // namespace pelor
