#pragma once

#include "game/records/base/SpellDBBase.h"

namespace pelor {

/// A spell at a level.
class SpellDB : public SpellDBBase {
 public:
  /// The extra levels that a hero's stars give to the spell slot `index`, counted from 0.
  /// Throws `Error` for a real slot if there is no such star level.
  static int TotalLevel(int starLevel, int index, int starExp = 1);
};

}  // namespace pelor
