/*
 * Collects rows in memory, one block per sheet, and serialises them as a single binary stream.
 * Rows arrive as named text cells or as a generated struct; both ways build one cell per column in
 * layout order and meet in `append`, which checks the limits before storing. The reference check
 * and the output then rely on that cell order and on those limits. Neither changes the blocks, so
 * they can run repeatedly and between additions.
 */
#include "game/data/writer/GameDataWriter.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "game/data/SheetLayout.h"

namespace pelor {
namespace {

constexpr std::size_t maxTextBytes = 0xFFFF;

const SheetLayout& layoutOf(std::string_view sheetName) {
  const SheetLayout* sheet = findSheetLayout(sheetName);
  if (!sheet) throw Error("There is no sheet {}", sheetName);
  return *sheet;
}

// The subtraction needs `findColumn` to point into `sheet.columns` itself, not at a copy.
std::size_t positionOf(const SheetLayout& sheet, std::string_view columnName) {
  const ColumnLayout* column = sheet.findColumn(columnName);
  if (!column) throw Error("{} has no column {}", sheet.name, columnName);
  return column - sheet.columns.data();
}

std::int32_t readInt(const SheetLayout& sheet, const ColumnLayout& column, std::string_view text) {
  std::int32_t value = 0;
  if (text.empty()) return value;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // `from_chars` stops at the first character it cannot use, so "12a" yields 12 without an error
  // and only `stop` tells. 2147483648 is caught by `error`, and a leading blank or plus sign is
  // refused too.
  if (error != std::errc() || stop != end) {
    throw Error("{}.{}: \"{}\" is not a 32-bit integer", sheet.name, column.name, text);
  }
  return value;
}

}  // namespace

// Every sheet has its block from the start, so one that never gets a row is still written, with a
// count of 0.
GameDataWriter::GameDataWriter() : blocks_(sheetLayouts().size()) {}

void GameDataWriter::addRow(std::string_view sheetName, const std::vector<NamedCell>& cells) {
  const SheetLayout& sheet = layoutOf(sheetName);
  std::vector<const NamedCell*> given(sheet.columns.size());
  for (const NamedCell& cell : cells) {
    // `exchange` hands back what the slot held before; anything but null means that an earlier
    // cell named the same column. The pointers lead into `cells`, which outlives them.
    if (std::exchange(given[positionOf(sheet, cell.column)], &cell)) {
      throw Error("{}.{} is given twice", sheet.name, cell.column);
    }
  }

  Cells row;
  for (std::size_t i = 0; i < given.size(); ++i) {
    const ColumnLayout& column = sheet.columns[i];
    std::string text = given[i] ? given[i]->value : std::string();
    if (column.type == ColumnType::Int) {
      row.emplace_back(readInt(sheet, column, text));
    } else {
      row.emplace_back(std::move(text));
    }
  }
  append(sheet, std::move(row));
}

void GameDataWriter::addFields(std::string_view sheetName, const void* fields) {
  const SheetLayout& sheet = layoutOf(sheetName);
  Cells row;
  row.reserve(sheet.columns.size());
  for (const ColumnLayout& column : sheet.columns) {
    if (column.type == ColumnType::Int) {
      row.emplace_back(column.intOf(fields));
    } else {
      row.emplace_back(column.textOf(fields));
    }
  }
  append(sheet, std::move(row));
}

// `row` must hold one cell per column, in layout order. All checks come before the `push_back`, so
// a throw leaves the block as it was.
void GameDataWriter::append(const SheetLayout& sheet, Cells row) {
  std::vector<Cells>& rows = blocks_[sheet.block()];
  // Equality is enough, since rows are added only here and one at a time.
  if (rows.size() == SheetLayout::maxRows) {
    throw Error("{} cannot hold more than {} rows", sheet.name, SheetLayout::maxRows);
  }
  for (std::size_t i = 0; i < row.size(); ++i) {
    const auto* text = std::get_if<std::string>(&row[i]);
    if (text && text->size() > maxTextBytes) {
      throw Error("{}.{} is longer than {} bytes", sheet.name, sheet.columns[i].name, maxTextBytes);
    }
  }
  rows.push_back(std::move(row));
}

std::vector<std::string> GameDataWriter::danglingReferences() const {
  std::vector<std::string> messages;
  for (const SheetLayout& sheet : sheetLayouts()) {
    for (const ColumnLayout& column : sheet.columns) {
      if (!column.targetSheet.empty()) checkReferences(sheet, column, messages);
    }
  }
  return messages;
}

void GameDataWriter::checkReferences(const SheetLayout& sheet, const ColumnLayout& column,
                                     std::vector<std::string>& messages) const {
  std::vector<std::int32_t> targets = valuesOf(layoutOf(column.targetSheet), column.targetColumn);
  // The binary search below needs sorted targets; duplicates among them do no harm.
  std::ranges::sort(targets);

  const std::vector<std::int32_t> values = valuesOf(sheet, column.name);
  for (std::size_t row = 0; row < values.size(); ++row) {
    // Zero and negative values count as no reference. With targets 3, 5 and 9, a 4 is reported,
    // while a 0 is passed over.
    if (values[row] <= 0 || std::ranges::binary_search(targets, values[row])) continue;
    messages.push_back(fmt::format("{}, row {}: {} is {}, but {} has no such {}", sheet.name,
                                   row + 1, column.name, values[row], column.targetSheet,
                                   column.targetColumn));
  }
}

std::vector<std::int32_t> GameDataWriter::valuesOf(const SheetLayout& sheet,
                                                   std::string_view columnName) const {
  const std::size_t position = positionOf(sheet, columnName);
  std::vector<std::int32_t> values;
  for (const Cells& row : blocks_[sheet.block()]) {
    // `std::get` throws for a text cell, so a referring column and its target must both be of type
    // Int.
    values.push_back(std::get<std::int32_t>(row[position]));
  }
  return values;
}

Bytes GameDataWriter::bytes() const {
  ByteWriter output;
  for (const SheetLayout& sheet : sheetLayouts()) writeBlock(sheet, output);
  return output.take();
}

void GameDataWriter::writeBlock(const SheetLayout& sheet, ByteWriter& output) const {
  const std::vector<Cells>& rows = blocks_[sheet.block()];
  // The count takes 16 bits, so `maxRows` must stay within 65535 for the cast to keep it whole.
  output.writeU16(static_cast<std::uint16_t>(rows.size()));
  for (const Cells& row : rows) {
    for (const Cell& cell : row) {
      // No type tag or column name goes out, so a reader must know the same columns in the same
      // order.
      if (const auto* text = std::get_if<std::string>(&cell)) {
        output.writeShortText(*text);
      } else {
        output.writeI32(std::get<std::int32_t>(cell));
      }
    }
  }
}

}  // namespace pelor
