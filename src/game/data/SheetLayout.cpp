/*
 * Answers name and kind lookups by a linear search over the generated tables; a hit is a pointer
 * into the table, not a copy.
 */
#include "game/data/SheetLayout.h"

#include <algorithm>

namespace pelor {

const ColumnLayout* SheetLayout::findColumn(std::string_view columnName) const {
  const auto found = std::ranges::find(columns, columnName, &ColumnLayout::name);
  return found == columns.end() ? nullptr : &*found;
}

const IndexLayout* SheetLayout::primaryKey() const {
  const auto found = std::ranges::find(indices, IndexKind::Primary, &IndexLayout::kind);
  return found == indices.end() ? nullptr : &*found;
}

std::size_t SheetLayout::block() const {
  // Pointer arithmetic gives the position, so this must be an element of sheetLayouts() itself,
  // not a copy of one.
  return this - sheetLayouts().data();
}

const SheetLayout* findSheetLayout(std::string_view name) {
  const auto layouts = sheetLayouts();
  const auto found = std::ranges::find(layouts, name, &SheetLayout::name);
  return found == layouts.end() ? nullptr : &*found;
}

}  // namespace pelor
