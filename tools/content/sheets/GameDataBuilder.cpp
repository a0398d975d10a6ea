/*
 * Builds the game's data file from sheet statements and text files. Both kinds of source are
 * reduced to one list of `SourceRow`s, and `addMissingTexts` then fills the gaps, so it has to run
 * after all sources are read. `write` encodes the list, and two checks over the complete list
 * refuse repeated keys and dangling references. Each row keeps the location it came from, which
 * lets a late check still name the source line.
 */
#include "tools/content/sheets/GameDataBuilder.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Error.h"
#include "game/data/Lang.h"
#include "game/data/SheetLayout.h"
#include "game/data/writer/GameDataWriter.h"
#include "tools/content/source/Arguments.h"
#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

using Cells = std::map<std::string, std::string>;

// Holds just the cells that were written. `valueOf` supplies the default for a column without one:
// an empty text, or "0" for a number.
struct SourceRow {
  const SheetLayout* sheet;
  Location where;
  Cells cells;

  /// A number is in its one decimal form, so that equal values are equal texts.
  std::string valueOf(const ColumnLayout& column) const {
    const auto cell = cells.find(std::string(column.name));
    if (column.type == ColumnType::Text) return cell != cells.end() ? cell->second : "";
    return std::to_string(cell != cells.end() ? parseInteger(cell->second, where) : 0);
  }
};

using SourceRows = std::vector<SourceRow>;

// Reads the first child line as column names and each later one as a row. A row starts as a copy
// of `defaults`, and an empty or absent cell keeps the default: with Level=1 as default and the
// header Id, Level, a line that gives just 7 becomes Id=7, Level=1.
void readTable(const Statement& table, const SourceRow& defaults, SourceRows& rows) {
  if (table.children.empty()) throw SourceError(table.where, "the table names no columns");
  const std::vector<std::string> header = splitCells(table.children.front().text);
  for (const Statement& line : std::span(table.children).subspan(1)) {
    const std::vector<std::string> cells = splitCells(line.text);
    if (cells.size() > header.size()) throw SourceError(line.where, "more cells than columns");
    if (!line.children.empty()) throw SourceError(line.children[0].where, "indented too far");

    SourceRow& row = rows.emplace_back(defaults);
    row.where = line.where;
    for (size_t i = 0; i < cells.size(); ++i) {
      // Emptiness is tested before unescaping, so it depends on what was typed, not on what an
      // escape stands for.
      if (!cells[i].empty()) row.cells[header[i]] = unescaped(cells[i]);
    }
  }
}

// Taken by value because the lines below a single row are joined to its text. That has to happen
// before `Arguments` splits the statement.
void readStatement(Statement statement, SourceRows& rows) {
  const bool isTable = statement.keyword() == "sheet";
  if (!isTable) {
    // The cells of a single row may go on in the lines below.
    for (const Statement& more : statement.children) statement.text += " " + more.text;
  }
  Arguments arguments(statement);
  if (!isTable && arguments.keyword() != "row") arguments.fail("expected 'sheet' or 'row'");

  const std::string name = arguments.word("a sheet");
  // The sources use the short name: "Lang" stands for "SheetLangData".
  SourceRow row{findSheetLayout("Sheet" + name + "Data"), statement.where};
  if (!row.sheet) arguments.fail(fmt::format("there is no sheet '{}'", name));
  // For a table these options are the defaults of its rows, for a single row its cells. Taking
  // them all at once leaves `finish` to refuse surplus plain words; column names are not checked
  // here.
  for (const auto& [column, value] : arguments.takeOptions()) {
    if (!value.empty()) row.cells[column] = unescaped(value);
  }
  arguments.finish();

  if (isTable) {
    readTable(statement, row, rows);
  } else {
    rows.push_back(std::move(row));
  }
}

void readTexts(const SourceFile& file, SourceRows& rows) {
  Location where{file.path};
  for (const std::string& line : split(file.text, '\n')) {
    // Counted before blank lines and comments are skipped, so that errors give the true line
    // number.
    ++where.line;
    if (line.empty() || line.starts_with('#')) continue;
    // The first sign divides the line, so the text may hold more of them: "a = b = c" gives the
    // key "a" and the text "b = c".
    const size_t equals = line.find('=');
    if (equals == line.npos) throw SourceError(where, "expected 'key = text'");

    const std::string_view name = trimmed(std::string_view(line).substr(0, equals));
    // Sources name a text by its accessor, but the row stores the key's `rowName`.
    const auto key = std::ranges::find(Lang::keys(), name, &Lang::Key::accessor);
    if (key == Lang::keys().end()) throw SourceError(where, fmt::format("no text key '{}'", name));
    rows.push_back({findSheetLayout("SheetLangData"),
                    where,
                    {{"Name", std::string(key->rowName)},
                     {"Text", unescaped(trimmed(std::string_view(line).substr(equals + 1)))}}});
  }
}

// Looks at rows from both sheets and text files, so a text given in either one suppresses the
// fallback.
void addMissingTexts(SourceRows& rows) {
  const SheetLayout* sheet = findSheetLayout("SheetLangData");
  std::set<std::string> written;
  for (const SourceRow& row : rows) {
    if (row.sheet == sheet) written.insert(row.valueOf(*sheet->findColumn("Name")));
  }
  for (const Lang::Key& key : Lang::keys()) {
    const std::string name(key.rowName);
    if (!written.insert(name).second) continue;
    rows.push_back({sheet, {}, {{"Name", name}, {"Text", std::string(key.accessor)}}});
  }
}

// Joins the sheet's name and its key values into one text for comparison. Since `valueOf` fills in
// defaults, a row without a numeric key cell clashes with one that says 0. Sheets without a
// primary key may repeat rows.
void refuseDuplicateKeys(const SourceRows& rows) {
  std::map<std::string, Location> seen;
  for (const SourceRow& row : rows) {
    const IndexLayout* index = row.sheet->primaryKey();
    if (!index) continue;
    std::string key(row.sheet->name);
    for (const ColumnLayout* column : index->key()) key += " " + row.valueOf(*column);
    const auto [first, isNew] = seen.emplace(key, row.where);
    if (!isNew) throw alreadyDefined(key, row.where, first->second);
  }
}

std::set<std::string> targetsOf(const ColumnLayout& reference, const SourceRows& rows) {
  const SheetLayout* sheet = findSheetLayout(reference.targetSheet);
  std::set<std::string> values;
  for (const SourceRow& row : rows) {
    if (row.sheet == sheet) values.insert(row.valueOf(*sheet->findColumn(reference.targetColumn)));
  }
  return values;
}

// Zero and negative values mean "no reference", which also covers cells left out. The target
// values of a column are gathered when its first real reference turns up and then reused, so the
// rows aren't scanned again for every reference.
void refuseDanglingReferences(const SourceRows& rows) {
  std::map<const ColumnLayout*, std::set<std::string>> targets;
  for (const SourceRow& row : rows) {
    for (const ColumnLayout& column : row.sheet->columns) {
      if (column.targetSheet.empty()) continue;
      const std::string value = row.valueOf(column);
      if (parseInteger(value, row.where) <= 0) continue;
      if (!targets.contains(&column)) targets[&column] = targetsOf(column, rows);
      if (targets[&column].contains(value)) continue;
      throw SourceError(row.where, fmt::format("{} is {}, but {} has no such {}", column.name,
                                               value, column.targetSheet, column.targetColumn));
    }
  }
}

Bytes write(const SourceRows& rows) {
  GameDataWriter writer;
  for (const SourceRow& row : rows) {
    std::vector<GameDataWriter::NamedCell> cells;
    for (const auto& [column, value] : row.cells) cells.push_back({column, value});
    try {
      writer.addRow(row.sheet->name, cells);
    } catch (const Error& error) {
      // The writer knows nothing of source files, so its error is rethrown with the row's
      // location.
      throw SourceError(row.where, error.what());
    }
  }
  return writer.bytes();
}

}  // namespace

std::string GameDataSources::fingerprint() const {
  std::string all;
  for (const auto* files : {&sheets, &texts}) {
    // The size in front marks where a text ends: "ab" and "c" give other input than "a" and "bc",
    // though the joined letters are equal.
    for (const SourceFile& file : *files) all += fmt::format("{}\n{}", file.text.size(), file.text);
  }
  for (const SheetLayout& sheet : sheetLayouts()) {
    for (const ColumnLayout& column : sheet.columns) {
      all += fmt::format("{}.{} {} {}\n", sheet.name, column.name, column.type == ColumnType::Int,
                         column.targetSheet);
    }
  }
  for (const Lang::Key& key : Lang::keys()) all += fmt::format("{}\n", key.rowName);
  return all;
}

Bytes buildGameData(const GameDataSources& sources) {
  SourceRows rows;
  for (const Outline& outline : readOutlines(sources.sheets, Scope())) {
    for (const Statement& statement : outline.statements) readStatement(statement, rows);
  }
  for (const SourceFile& file : sources.texts) readTexts(file, rows);
  addMissingTexts(rows);

  // The bytes are built before the two checks but returned only if both pass.
  Bytes file = write(rows);
  refuseDuplicateKeys(rows);
  refuseDanglingReferences(rows);
  return file;
}

}  // namespace pelor::content
