#pragma once

#include <cstddef>

namespace pelor {

class ByteReader;
class Sheet;

/// Owns the sheets of the game-data file. Until it is loaded, every sheet is empty.
namespace TableConfig {

/// Loads the file, and ignores what follows its last block. If it ends early, this throws an
/// `Error` that names the sheet and row, and no sheet changes.
///
/// The client loads once. Loading again ends the life of every `Row` handed out before.
void initialize(ByteReader& input);

/// Empties all sheets, which ends the life of every `Row`. For tests and tools.
void unload();

/// Counts the changes of the sheets: whatever keeps a `Row` beyond a call of its own holds it
/// only while this stays the number it read.
std::size_t generation();

/// `block` is a position in `sheetLayouts()`.
const Sheet& sheet(std::size_t block);

/// Installs one sheet, and hands back the one that it replaces. For tests and tools.
Sheet exchange(std::size_t block, Sheet replacement);

}  // namespace TableConfig
}  // namespace pelor
