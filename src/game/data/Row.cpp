/*
 * Keeps the throw out of the `Row` template, whose header then needs no Error.h.
 */
#include "game/data/Row.h"

#include "engine/base/Error.h"

namespace pelor::detail {

void throwMissingRow(std::string_view sheetName) {
  throw Error("{} has no such row", sheetName);
}

}  // namespace pelor::detail
