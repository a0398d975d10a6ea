#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/data/LangAccessors.h"

/// The display texts: one accessor, such as `Lang::OK()`, for each line of schema/texts.
/// An accessor throws an `Error` if the loaded game data lacks its key.
namespace pelor::Lang {

struct Key {
  std::string_view accessor;
  /// The `Name` of the row in `SheetLangData`. A few differ from their accessor's name.
  std::string_view rowName;
};

/// Sorted by accessor.
std::span<const Key> keys();

/// What the key's accessor returns.
std::string textOf(const Key& key);

/// What the accessor of this name returns, or the empty text if there is no such accessor.
std::string textByName(std::string_view name);

/// Turns each backslash that is followed by an n into a line break.
std::string replaceString(std::string_view value);

}  // namespace pelor::Lang
