/*
 * Keeps one Sheet for each layout, at the layout's position, together with a counter that rises
 * whenever sheets are replaced or emptied.
 */
#include "game/data/TableConfig.h"

#include <utility>
#include <vector>

#include "game/data/Sheet.h"
#include "game/data/SheetLayout.h"

namespace pelor::TableConfig {
namespace {

std::vector<Sheet>& sheets() {
  static std::vector<Sheet> installed(sheetLayouts().size());
  return installed;
}

std::size_t& changes() {
  static std::size_t counted = 0;
  return counted;
}

}  // namespace

void initialize(ByteReader& input) {
  std::vector<Sheet> loaded;
  loaded.reserve(sheetLayouts().size());
  // Blocks carry on from one another in the input, so they are parsed in layout order. They go
  // into a separate vector, so that a throw leaves the installed sheets and the counter untouched.
  for (const SheetLayout& layout : sheetLayouts()) loaded.push_back(Sheet::parse(layout, input));
  sheets() = std::move(loaded);
  ++changes();
}

void unload() {
  for (Sheet& sheet : sheets()) sheet = Sheet();
  ++changes();
}

std::size_t generation() {
  return changes();
}

const Sheet& sheet(std::size_t block) {
  // There is no bounds check here: the block must be below the number of layouts.
  return sheets()[block];
}

Sheet exchange(std::size_t block, Sheet replacement) {
  ++changes();
  return std::exchange(sheets().at(block), std::move(replacement));
}

}  // namespace pelor::TableConfig
