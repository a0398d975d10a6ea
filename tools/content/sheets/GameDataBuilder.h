#pragma once

#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {

struct GameDataSources {
  std::vector<SourceFile> sheets;
  std::vector<SourceFile> texts;

  /// Changes whenever the sources or the layout of a sheet do.
  std::string fingerprint() const;
};

/// The file "data/data". A text key that has no text gets the key itself. Throws a SourceError for
/// an unknown sheet, column or key, a key given twice, and a reference to a row that is not there.
Bytes buildGameData(const GameDataSources& sources);

}  // namespace pelor::content
