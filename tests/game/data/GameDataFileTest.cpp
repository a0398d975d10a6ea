/*
 * Checks the sheet file in both directions: hand-written bytes are loaded through TableConfig and
 * read back by key, and the writer, given the same rows, must produce those bytes again. The file
 * has no header. Its blocks stand in number order, each with a two-byte row count and then its
 * rows, with numbers in little-endian order and texts behind a two-byte length. Loaded sheets are
 * static state, so the fixture unloads them after each test.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "game/data/TableConfig.h"
#include "game/data/sheets/SheetGemData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetKingWarRewardData.h"
#include "game/data/sheets/SheetLangData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/data/writer/GameDataWriter.h"

namespace pelor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A block of one row whose integer columns hold 1, 2, 3 and so on.
Bytes countingBlock(std::uint8_t columns) {
  Bytes block = {1, 0};
  for (std::uint8_t value = 1; value <= columns; ++value)
    block.insert(block.end(), {value, 0, 0, 0});
  return block;
}

/// Written by hand: the reader and the writer share the schema, so their agreeing proves nothing.
Bytes handWrittenFile() {
  // Block 32 holds two rows of number, number and text: -2, 0x01020304 and an empty text, then 5,
  // 0 and é, which is the length 2 and the bytes C3 A9.
  std::map<int, Bytes> blocks = {
      {32, {2,    0,                                               //
            0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0, 0,  //
            5,    0,    0,    0,    0,    0,    0,    0,    2, 0, 0xC3, 0xA9}},
      {46, countingBlock(8)},
      {48, {1, 0, 2, 0, 'O', 'K', 3, 0, 'y', 'e', 's'}},
      {75, countingBlock(17)},
      {104, countingBlock(6)},
  };
  Bytes file;
  for (int number = 1; number <= 104; ++number) {
    // A sheet without rows still takes two bytes for its count; without them the following blocks
    // would be read from the wrong place. try_emplace leaves a block that is already in the map as
    // it is.
    const Bytes& block = blocks.try_emplace(number, Bytes{0, 0}).first->second;
    file.insert(file.end(), block.begin(), block.end());
  }
  return file;
}

class GameDataFile : public testing::Test {
 protected:
  ~GameDataFile() override { TableConfig::unload(); }

  static void load(ByteView bytes) {
    ByteReader input(bytes);
    TableConfig::initialize(input);
  }

  Bytes file = handWrittenFile();
};

TEST_F(GameDataFile, IsReadInBlockAndColumnOrderIgnoringWhatFollows) {
  file.insert(file.end(), {0xFF, 0xFF, 0xFF});
  load(file);

  EXPECT_EQ(SheetGemData::findByPK(-2)->Shape, 0x01020304);
  EXPECT_EQ(SheetGemData::findByPK(5)->Name, "é");
  EXPECT_EQ(SheetKingWarRewardData::findByLevel(1).front()->MaxRank, 2);
  EXPECT_EQ(SheetLangData::findByPK("OK")->Text, "yes");
  EXPECT_EQ(SheetZMGNodeData::findByPK(1)->PosY, 6);
  EXPECT_TRUE(SheetItemData::getDatas().empty());

  // Counting values make a column's position visible: the key is columns one and two, and
  // MagicAttack is 9 because it is the ninth column.
  const auto quality = SheetPartnerQualityInfoData::findByPK(1, 2);
  EXPECT_EQ(quality->MagicAttack, 9);
  EXPECT_EQ(quality->PhysicalDefense, 10);
  EXPECT_EQ(quality->ResistRating, 15);
}

TEST_F(GameDataFile, TheWriterMakesTheSameBytes) {
  load(file);
  GameDataWriter writer;
  // The rows go in against block order, 104 before 32, and bytes() must sort that out. 16909060 is
  // 0x01020304; an empty Shape is written as 0 and a Name left out as an empty text.
  writer.add(*SheetZMGNodeData::getDatas().front());
  writer.add(*SheetPartnerQualityInfoData::getDatas().front());
  writer.add(*SheetKingWarRewardData::getDatas().front());
  writer.addRow("SheetLangData", {{"Text", "yes"}, {"Name", "OK"}});
  writer.addRow("SheetGemData", {{"Type", "-2"}, {"Shape", "16909060"}});
  writer.addRow("SheetGemData", {{"Type", "5"}, {"Shape", ""}, {"Name", "é"}});
  EXPECT_EQ(writer.bytes(), file);
}

TEST(GameDataWriter, RefusesRowsThatDoNotFit) {
  GameDataWriter writer;
  EXPECT_THROW(writer.addRow("Gem", {}), Error);

  // In turn: a column name in the wrong case, a column given twice, a fraction, one more than the
  // largest 32-bit integer, and a text whose length of 65536 does not fit in two bytes.
  const std::vector<GameDataWriter::NamedCell> badRows[] = {
      {{"type", "1"}},          {{"Type", "1"}, {"Type", "2"}},      {{"Type", "1.5"}},
      {{"Type", "2147483648"}}, {{"Name", std::string(65536, 'x')}},
  };
  for (const auto& row : badRows) EXPECT_THROW(writer.addRow("SheetGemData", row), Error);
  // A refused row must leave nothing behind, not even a raised row count.
  EXPECT_EQ(writer.bytes(), GameDataWriter().bytes());
}

TEST(GameDataWriter, ReportsReferencesThatLeadNowhere) {
  GameDataWriter writer;
  // A NeedItemId of 0 means no reference. Item 1 gets its row after the rows that name it, so
  // references can be judged only when the report is asked for, not in add.
  writer.add(SheetItemComposeData{.ItemId = 1, .NeedItemId = 0});
  writer.add(SheetItemComposeData{.ItemId = 1, .NeedItemId = 7});
  writer.add(SheetItemData{.ID = 1});
  EXPECT_THAT(writer.danglingReferences(),
              ElementsAre(HasSubstr("SheetItemComposeData, row 2: NeedItemId is 7")));
}

}  // namespace
}  // namespace pelor
