#include <cstdlib>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "game/data/Sheet.h"
#include "game/data/SheetLayout.h"
#include "game/data/TableConfig.h"

namespace pelor {
namespace {

/// The input as a whole game-data file. A refused one must leave every sheet empty.
void readFile(ByteView bytes) {
  ByteReader input(bytes);
  try {
    TableConfig::initialize(input);
  } catch (const Error&) {
    for (std::size_t block = 0; block < sheetLayouts().size(); ++block) {
      if (TableConfig::sheet(block).rows().size != 0) std::abort();
    }
  }
  TableConfig::unload();
}

/// The input as the block of the sheet that its first byte picks, so that the late sheets get as
/// much attention as the early ones.
void readBlock(ByteView bytes) {
  ByteReader input(bytes);
  try {
    const SheetLayout& layout = sheetLayouts()[input.readU8() % sheetLayouts().size()];
    Sheet::parse(layout, input);
  } catch (const Error&) {
    // Refusing a damaged block is the right answer.
  }
}

}  // namespace
}  // namespace pelor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pelor::readFile({data, size});
  pelor::readBlock({data, size});
  return 0;
}
