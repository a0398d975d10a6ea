#pragma once

#include <string>

#include "tools/content/animation/PictureFinder.h"
#include "tools/content/art/Element.h"

namespace pelor::content {

/// A particle system.
struct Emitter {
  /// Reads a `particles` statement. Throws a SourceError.
  static Emitter read(const Statement& statement, const PictureFinder& pictures);

  std::string path;
  Location where;
  const Picture* picture = nullptr;
  /// The PEX document.
  Element settings;
};

}  // namespace pelor::content
