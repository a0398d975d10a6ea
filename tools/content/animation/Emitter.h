#pragma once

#include <string>

#include "tools/content/animation/PictureFinder.h"
#include "tools/content/art/Element.h"

namespace pelor::content {

/// A particle system.
struct Emitter {
  /// Reads a `particles` statement. Throws a SourceError.
  static Emitter read(const Statement& statement, const PictureFinder& pictures);

  /// The PEX definition, with the picture inside.
  std::string toPex() const;

  std::string path;
  Location where;
  const Picture* picture = nullptr;
  /// The PEX document, still without the picture.
  Element settings;
};

}  // namespace pelor::content
