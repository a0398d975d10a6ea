#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The tables that the generator makes from schema/sheets. The loader, the indices, the registry
// and the writer all work from them, so no sheet has code of its own.

namespace pelor {

enum class ColumnType { Int, Text };

struct ColumnLayout {
  std::string_view name;
  ColumnType type;
  /// Of the field within the row's class.
  std::size_t offset;
  /// If set, a value above 0 must occur in this column of this sheet.
  std::string_view targetSheet;
  std::string_view targetColumn;

  std::int32_t intOf(const void* row) const { return fieldOf<std::int32_t>(row); }
  const std::string& textOf(const void* row) const { return fieldOf<std::string>(row); }

 private:
  template <class Field>
  const Field& fieldOf(const void* row) const {
    return *reinterpret_cast<const Field*>(static_cast<const std::byte*>(row) + offset);
  }
};

enum class IndexKind { Primary, Unique, List };

struct IndexLayout {
  static constexpr std::size_t maxColumns = 3;

  IndexKind kind;
  std::size_t columnCount;
  std::array<const ColumnLayout*, maxColumns> columns;

  std::span<const ColumnLayout* const> key() const { return {columns.data(), columnCount}; }
};

struct SheetLayout {
  /// A block counts its rows in 16 bits.
  static constexpr std::size_t maxRows = 0xFFFF;

  /// The class name, as "SheetItemData".
  std::string_view name;
  /// In file order.
  std::span<const ColumnLayout> columns;
  std::span<const IndexLayout> indices;
  std::size_t rowSize;
  void* (*createRows)(std::size_t count);
  void (*destroyRows)(void* rows);

  template <class T>
  static constexpr SheetLayout of(std::span<const ColumnLayout> columns,
                                  std::span<const IndexLayout> indices) {
    return {T::sheetName,
            columns,
            indices,
            sizeof(T),
            [](std::size_t count) -> void* { return new T[count]; },
            [](void* rows) { delete[] static_cast<T*>(rows); }};
  }

  /// Null if there is no column of exactly this name.
  const ColumnLayout* findColumn(std::string_view columnName) const;
  /// Null if the sheet has none.
  const IndexLayout* primaryKey() const;
  /// The sheet's place in the file, from 0.
  std::size_t block() const;
};

/// Every sheet, in the order of the file's blocks.
std::span<const SheetLayout> sheetLayouts();

/// By class name. Null if there is no such sheet.
const SheetLayout* findSheetLayout(std::string_view name);

}  // namespace pelor
