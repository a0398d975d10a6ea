/*
 * Builds game data in memory and swaps it into `TableConfig` sheet by sheet. Rows are written as a
 * block in the packed format and parsed back, so tests read them through the same path as real
 * data. `TestSheets` clears the tables before and after, while `ReplacedSheet` puts back the one
 * sheet it took out.
 */
#include "tests/support/data/TestSheets.h"

#include <utility>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "game/data/Lang.h"
#include "game/data/TableConfig.h"
#include "game/data/sheets/SheetLangData.h"

namespace pelor::test {
namespace {

/// The block of texts that read as their names. Every test needs it, so it is made once.
const Bytes& defaultTexts() {
  static const Bytes block = [] {
    GameDataWriter writer;
    for (const Lang::Key& key : Lang::keys()) {
      writer.add(SheetLangData{std::string(key.rowName), std::string(key.accessor)});
    }
    ByteWriter output;
    writer.writeBlock(*findSheetLayout(SheetLangData::sheetName), output);
    return output.take();
  }();
  return block;
}

/// One block with the rows of both.
Bytes joinBlocks(ByteView first, ByteView second) {
  ByteReader firstRows(first);
  ByteReader secondRows(second);
  ByteWriter output;
  // A block starts with its row count in two bytes. With 300 rows in the first and 2 in the
  // second, this writes 302, then the rows of both in that order.
  output.writeU16(firstRows.readU16() + secondRows.readU16());
  output.writeBytes(firstRows.readBytes(firstRows.remaining()));
  output.writeBytes(secondRows.readBytes(secondRows.remaining()));
  return output.take();
}

}  // namespace

TestSheets::TestSheets() {
  TableConfig::unload();
  // Installed with no rows of the test's own, so that the default texts are there from the start.
  install(SheetLangData::sheetName);
}

TestSheets::~TestSheets() {
  TableConfig::unload();
}

void TestSheets::setText(std::string key, std::string text) {
  add(SheetLangData{std::move(key), std::move(text)});
}

void TestSheets::install(std::string_view sheetName) {
  const SheetLayout& layout = *findSheetLayout(sheetName);
  ByteWriter output;
  // The writer keeps all rows added so far, so each call builds the whole sheet again.
  writer_.writeBlock(layout, output);
  Bytes block = output.take();
  if (sheetName == SheetLangData::sheetName) block = joinBlocks(defaultTexts(), block);

  ByteReader input(block);
  // The sheet taken out is kept, since a `Row` found earlier may still read from it.
  replaced_.push_back(TableConfig::exchange(layout.block(), Sheet::parse(layout, input)));
}

// Two replacements of the same sheet must end in reverse order, or the older one's rows come back.
ReplacedSheet::~ReplacedSheet() {
  TableConfig::exchange(block_, std::move(previous_));
}

void ReplacedSheet::install(const GameDataWriter& writer, std::string_view sheetName) {
  const SheetLayout& layout = *findSheetLayout(sheetName);
  ByteWriter output;
  writer.writeBlock(layout, output);
  const Bytes block = output.take();
  ByteReader input(block);
  block_ = layout.block();
  previous_ = TableConfig::exchange(block_, Sheet::parse(layout, input));
}

}  // namespace pelor::test
