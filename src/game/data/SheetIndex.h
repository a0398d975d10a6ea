#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/Row.h"
#include "game/data/SheetLayout.h"

namespace pelor {

/// The value of one key column.
struct KeyPart {
  KeyPart() = default;
  KeyPart(std::int32_t value) : number(value) {}
  KeyPart(std::string_view value) : text(value) {}

  std::int32_t number = 0;
  std::string_view text;
};

using SheetKey = std::array<KeyPart, IndexLayout::maxColumns>;

/// A hash index over rows that it does not own.
///
/// It holds nothing but 16-bit row positions and reads the keys from the rows, because many sheets
/// have rows smaller than a node of a standard map.
class SheetIndex {
 public:
  SheetIndex(const IndexLayout& layout, const void* rows, std::size_t rowSize,
             std::size_t rowCount);

  /// The last row with this key, or null.
  const void* find(const SheetKey& key) const;
  /// All rows with this key, in file order. Only for a list index.
  RowRange findAll(const SheetKey& key) const;

 private:
  using Position = std::uint16_t;
  static constexpr Position vacant = SheetLayout::maxRows;

  /// A stretch of `grouped_`.
  struct Group {
    Position start = 0;
    Position size = 0;
  };

  const void* rowAt(std::size_t position) const { return rows_ + position * rowSize_; }
  SheetKey keyOf(std::size_t position) const;
  bool hasKey(Position position, const SheetKey& key) const;
  std::uint64_t hashOf(const SheetKey& key) const;
  /// The slot that holds `key`, or the vacant one where it belongs.
  std::size_t slotOf(const SheetKey& key) const;
  void groupRows(const std::vector<std::size_t>& slotOfRow);

  const IndexLayout* layout_;
  const std::byte* rows_;
  std::size_t rowSize_;
  /// Open addressing, at most half full. A slot holds the last row of its key.
  std::vector<Position> slots_;
  /// All rows, those of one key side by side.
  std::vector<Position> grouped_;
  /// Indexed by the last row of each group.
  std::vector<Group> groups_;
};

}  // namespace pelor
