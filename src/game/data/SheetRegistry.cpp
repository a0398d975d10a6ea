/*
 * Resolves a sheet name and a key, both given as text, to a row, and then a column name to that
 * row's cell as text. The AnyRow that findByPK returns carries the layout along with the row,
 * because columnText needs it to find the field's type and offset.
 */
#include "game/data/SheetRegistry.h"

#include "engine/base/Numbers.h"
#include "game/data/Sheet.h"
#include "game/data/SheetLayout.h"
#include "game/data/TableConfig.h"

namespace pelor::SheetRegistry {
namespace {

const SheetLayout* findRegistered(std::string_view sheetName) {
  const SheetLayout* layout = findSheetLayout(sheetName);
  const IndexLayout* key = layout ? layout->primaryKey() : nullptr;
  // The lookup fills a single KeyPart, so a sheet whose primary key has more columns counts as
  // unknown, like a missing one.
  return key && key->columnCount == 1 ? layout : nullptr;
}

}  // namespace

bool contains(std::string_view sheetName) {
  return findRegistered(sheetName) != nullptr;
}

std::optional<AnyRow> findByPK(std::string_view sheetName, std::string_view key) {
  const SheetLayout* layout = findRegistered(sheetName);
  if (!layout) return std::nullopt;

  const IndexLayout* index = layout->primaryKey();
  const bool isText = index->columns[0]->type == ColumnType::Text;
  const KeyPart value = isText ? KeyPart(key) : KeyPart(toInt32(parseNumber(key)));
  // The distance from the start of the layout's indices tells the sheet which of its indices to
  // search.
  const void* row =
      TableConfig::sheet(layout->block()).find(index - layout->indices.data(), {value});
  if (!row) return std::nullopt;
  return AnyRow{layout, row};
}

std::optional<std::string> columnText(const AnyRow& row, std::string_view columnName) {
  const ColumnLayout* column = row.sheet->findColumn(columnName);
  if (!column) return std::nullopt;
  if (column->type == ColumnType::Text) return column->textOf(row.fields);
  return std::to_string(column->intOf(row.fields));
}

}  // namespace pelor::SheetRegistry
