/*
 * Finds display texts in the loaded sheet, by key or by accessor name.
 */
#include "game/data/Lang.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "game/data/sheets/SheetLangData.h"

namespace pelor::Lang {

std::string textOf(const Key& key) {
  const auto row = SheetLangData::findByPK(key.rowName);
  if (!row) throw Error("The game data has no text \"{}\"", key.rowName);
  return replaceString(row->Text);
}

// An unknown name gives the empty text, but a known one whose row is missing still throws.
std::string textByName(std::string_view name) {
  const auto all = keys();
  // The binary search relies on the order of `keys()`. It may stop at the next greater name, hence
  // the comparison below.
  const auto found = std::ranges::lower_bound(all, name, {}, &Key::accessor);
  return found != all.end() && found->accessor == name ? textOf(*found) : std::string();
}

std::string replaceString(std::string_view value) {
  return replaceAll(value, "\\n", "\n");
}

}  // namespace pelor::Lang
