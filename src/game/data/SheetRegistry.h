#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelor {

struct SheetLayout;

/// Reaches sheets by class name, for the references inside texts. It knows the sheets whose primary
/// key is one column.
namespace SheetRegistry {

/// A row of a sheet that is only known at run time.
struct AnyRow {
  const SheetLayout* sheet;
  const void* fields;
};

bool contains(std::string_view sheetName);

/// For a numeric key, the text is read as a number and cut toward zero; one that is no number is 0.
std::optional<AnyRow> findByPK(std::string_view sheetName, std::string_view key);

/// A cell as text. None if the sheet has no column of exactly this name.
std::optional<std::string> columnText(const AnyRow& row, std::string_view columnName);

}  // namespace SheetRegistry
}  // namespace pelor
