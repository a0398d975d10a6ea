#pragma once

#include "engine/base/Object.h"
#include "game/data/Row.h"

namespace pelor {

struct SheetSpellData;

/// A spell by its id, which carries its level in the last two digits. `Model` is empty when the
/// sheet has no such spell.
class BaseSpell : public Object {
 public:
  explicit BaseSpell(int spellId = 0) { setSpellId(spellId); }

  int spellId() const { return spellId_; }
  /// Looks up `Model` and the level.
  void setSpellId(int spellId);
  /// The spell without its level.
  int spellSingleId() const;
  int level() const { return level_; }

  Row<SheetSpellData> Model;

 private:
  int spellId_ = 0;
  int level_ = 0;
};

}  // namespace pelor
