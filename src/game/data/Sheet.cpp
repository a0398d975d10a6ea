/*
 * Turns a block of bytes into typed rows without knowing their type: the layout supplies the row
 * size, column offsets and functions that create and destroy rows. Parsing reads the row count,
 * then the rows, then builds the indices over them. Lookups are passed on to those indices.
 */
#include "game/data/Sheet.h"

#include <string>
#include <utility>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"

namespace pelor {
namespace {

std::size_t readRowCount(const SheetLayout& layout, ByteReader& input) {
  try {
    return input.readU16();
  } catch (const Error& error) {
    throw Error("{}, row count: {}", layout.name, error.what());
  }
}

void readRow(const SheetLayout& layout, ByteReader& input, std::byte* row) {
  for (const ColumnLayout& column : layout.columns) {
    // The row is already constructed, so a text column is assigned to a live string.
    std::byte* field = row + column.offset;
    if (column.type == ColumnType::Int) {
      *reinterpret_cast<std::int32_t*>(field) = input.readI32();
    } else {
      *reinterpret_cast<std::string*>(field) = input.readShortText();
    }
  }
}

}  // namespace

Sheet Sheet::parse(const SheetLayout& layout, ByteReader& input) {
  Sheet sheet;
  sheet.rowCount_ = readRowCount(layout, input);
  // Such a sheet gets no indices either, which is why both lookups test for that first.
  if (sheet.rowCount_ == 0) return sheet;

  // The sheet owns the rows before any is read, so an error halfway through still destroys them.
  sheet.rows_ = {layout.createRows(sheet.rowCount_), layout.destroyRows};
  auto* rows = static_cast<std::byte*>(sheet.rows_.get());
  for (std::size_t row = 0; row < sheet.rowCount_; ++row) {
    try {
      readRow(layout, input, rows + row * layout.rowSize);
    } catch (const Error& error) {
      throw Error("{}, row {} of {}: {}", layout.name, row + 1, sheet.rowCount_, error.what());
    }
  }

  // The indices come last because they hash the keys of filled rows. They keep a plain pointer to
  // the rows, which stays valid when the sheet moves.
  for (const IndexLayout& index : layout.indices) {
    sheet.indices_.emplace_back(index, rows, layout.rowSize, sheet.rowCount_);
  }
  return sheet;
}

const void* Sheet::find(std::size_t index, const SheetKey& key) const {
  // Only a sheet without indices is caught here; otherwise `index` must be in range.
  return indices_.empty() ? nullptr : indices_[index].find(key);
}

RowRange Sheet::findAll(std::size_t index, const SheetKey& key) const {
  return indices_.empty() ? RowRange() : indices_[index].findAll(key);
}

std::int32_t valueOfSlot(std::string_view sheetName, int slot,
                         std::initializer_list<std::int32_t> values) {
  // With three values, slot 3 reads element 2, while slots 0 and 4 throw.
  if (slot < 1 || std::cmp_greater(slot, values.size())) {
    throw Error("{} has no slot {}", sheetName, slot);
  }
  return values.begin()[slot - 1];
}

}  // namespace pelor
