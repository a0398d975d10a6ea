#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/Row.h"
#include "game/data/SheetIndex.h"
#include "game/data/SheetLayout.h"

namespace pelor {

class ByteReader;

/// The rows and indices of one sheet, whatever their type. Game code reads them through the
/// generated classes of game/data/sheets. Moving a sheet leaves its rows where they are.
class Sheet {
 public:
  /// A sheet without rows.
  Sheet() = default;

  /// Reads one block. If the input ends early, throws an `Error` that names the sheet and row.
  static Sheet parse(const SheetLayout& layout, ByteReader& input);

  RowRange rows() const { return {rows_.get(), nullptr, rowCount_}; }

  /// `index` is a position in the layout's indices. Neither lookup allocates.
  const void* find(std::size_t index, const SheetKey& key) const;
  RowRange findAll(std::size_t index, const SheetKey& key) const;

 private:
  std::unique_ptr<void, void (*)(void*)> rows_{nullptr, nullptr};
  std::size_t rowCount_ = 0;
  std::vector<SheetIndex> indices_;
};

/// One of a row's numbered columns. Slots count from 1, and one out of range throws.
std::int32_t valueOfSlot(std::string_view sheetName, int slot,
                         std::initializer_list<std::int32_t> values);

}  // namespace pelor
