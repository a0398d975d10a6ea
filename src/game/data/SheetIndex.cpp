/*
 * Finds rows by key through a hash table with open addressing, which stores row positions and
 * compares keys in the rows themselves. For a list index, a second step lays the positions of
 * equal keys side by side, so that a lookup can return them as one range. The rows must outlive
 * the index and stay unchanged.
 */
#include "game/data/SheetIndex.h"

#include <bit>
#include <functional>

namespace pelor {

// The table has a power of two slots and is at most half full: 5 rows get 16. No rows still get
// one vacant slot, so a lookup always ends.
SheetIndex::SheetIndex(const IndexLayout& layout, const void* rows, std::size_t rowSize,
                       std::size_t rowCount)
    : layout_(&layout),
      rows_(static_cast<const std::byte*>(rows)),
      rowSize_(rowSize),
      slots_(std::bit_ceil(2 * rowCount), vacant) {
  std::vector<std::size_t> slotOfRow(rowCount);
  for (std::size_t row = 0; row < rowCount; ++row) {
    slotOfRow[row] = slotOf(keyOf(row));
    // A repeated key lands in the same slot and overwrites it, so `find` gives the last such row.
    slots_[slotOfRow[row]] = static_cast<Position>(row);
  }
  if (layout.kind == IndexKind::List) groupRows(slotOfRow);
}

const void* SheetIndex::find(const SheetKey& key) const {
  const Position last = slots_[slotOf(key)];
  return last == vacant ? nullptr : rowAt(last);
}

RowRange SheetIndex::findAll(const SheetKey& key) const {
  const Position last = slots_[slotOf(key)];
  if (last == vacant) return {};
  // Only a list index fills `groups_`. A group is stored under the position of its key's last row,
  // the one the slot holds.
  const Group group = groups_[last];
  // The range points into this index's own array and is valid only as long as that is.
  return {rows_, &grouped_[group.start], group.size};
}

SheetKey SheetIndex::keyOf(std::size_t position) const {
  SheetKey key;
  for (std::size_t i = 0; i < layout_->columnCount; ++i) {
    const ColumnLayout& column = *layout_->columns[i];
    if (column.type == ColumnType::Int) {
      key[i].number = column.intOf(rowAt(position));
    } else {
      key[i].text = column.textOf(rowAt(position));
    }
  }
  return key;
}

bool SheetIndex::hasKey(Position position, const SheetKey& key) const {
  const void* row = rowAt(position);
  for (std::size_t i = 0; i < layout_->columnCount; ++i) {
    const ColumnLayout& column = *layout_->columns[i];
    const bool equal = column.type == ColumnType::Int ? column.intOf(row) == key[i].number
                                                      : column.textOf(row) == key[i].text;
    if (!equal) return false;
  }
  return true;
}

std::uint64_t SheetIndex::hashOf(const SheetKey& key) const {
  constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
  std::uint64_t hash = 0;
  for (std::size_t i = 0; i < layout_->columnCount; ++i) {
    hash ^= layout_->columns[i]->type == ColumnType::Int
                ? static_cast<std::uint32_t>(key[i].number)
                : std::hash<std::string_view>()(key[i].text);
    hash *= goldenRatio;
    // The multiplication carries differences upwards; this brings them back down to the low bits,
    // which choose the slot.
    hash ^= hash >> 32;
  }
  return hash;
}

std::size_t SheetIndex::slotOf(const SheetKey& key) const {
  // Works as a remainder because the size is a power of two.
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hashOf(key) & mask;
  while (slots_[slot] != vacant && !hasKey(slots_[slot], key)) slot = (slot + 1) & mask;
  // Either the slot of this key or the vacant one where it would go.
  return slot;
}

/// A counting sort by key, which keeps file order within each group.
void SheetIndex::groupRows(const std::vector<std::size_t>& slotOfRow) {
  groups_.resize(slotOfRow.size());
  grouped_.resize(slotOfRow.size());
  // Keys A, B, A have their last rows at 2 and 1, so group 2 counts two rows and group 1 one.
  // Group 0 stays empty.
  for (const std::size_t slot : slotOfRow) ++groups_[slots_[slot]].size;

  Position start = 0;
  for (Group& group : groups_) {
    const Position size = group.size;
    // The size restarts at 0 to serve as the fill position below. In the example, B starts at 0
    // and A at 1.
    group = {.start = start, .size = 0};
    start += size;
  }

  for (std::size_t row = 0; row < slotOfRow.size(); ++row) {
    Group& group = groups_[slots_[slotOfRow[row]]];
    // The example ends as 1, 0, 2: B's row, then A's two in file order.
    grouped_[group.start + group.size++] = static_cast<Position>(row);
  }
}

}  // namespace pelor
