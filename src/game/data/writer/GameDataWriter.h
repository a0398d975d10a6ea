#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Bytes.h"

namespace pelor {

class ByteWriter;
struct ColumnLayout;
struct SheetLayout;

/// Makes the game-data file "data/data", for tools and tests. Sheets may be filled in any order;
/// the rows of one keep the order in which they were added.
class GameDataWriter {
 public:
  /// A cell as a text table holds it: a number is written in decimal.
  struct NamedCell {
    std::string column;
    std::string value;
  };

  GameDataWriter();

  /// `sheetName` is a class name, as "SheetItemData". A cell that is left out or empty is 0 or the
  /// empty text. Throws an `Error`, and adds nothing, for an unknown sheet or column, a column
  /// given twice, a value that does not fit its column, and a sheet that is full.
  void addRow(std::string_view sheetName, const std::vector<NamedCell>& cells);

  /// Adds a row of a generated class.
  template <class T>
  void add(const T& row) {
    addFields(T::sheetName, &row);
  }

  /// One message for each value that should name a row of another sheet and does not.
  std::vector<std::string> danglingReferences() const;

  /// The whole file.
  Bytes bytes() const;
  void writeBlock(const SheetLayout& sheet, ByteWriter& output) const;

 private:
  using Cell = std::variant<std::int32_t, std::string>;
  using Cells = std::vector<Cell>;

  void addFields(std::string_view sheetName, const void* fields);
  void append(const SheetLayout& sheet, Cells row);
  std::vector<std::int32_t> valuesOf(const SheetLayout& sheet, std::string_view columnName) const;
  void checkReferences(const SheetLayout& sheet, const ColumnLayout& column,
                       std::vector<std::string>& messages) const;

  /// The rows of each block.
  std::vector<std::vector<Cells>> blocks_;
};

}  // namespace pelor
