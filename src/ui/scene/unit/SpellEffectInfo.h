#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/data/Row.h"

namespace pelor {

class Pos;
class SceneUnit;
struct SheetSpellData;
class UnitData;

/// A spell effect to show: the data of `GameEvent::SPELLSUCCESS` and of the battle scene's
/// missiles. It lives as long as whoever shows it.
class SpellEffectInfo : public Object {
 public:
  Row<SheetSpellData> spellInfo;
  /// Where the simulator says the spell takes effect, if it said.
  Ref<Pos> startPos;
  Ref<UnitData> targetUnit;
  /// The target's sprite, filled in before the effect is played. Held weakly: the sprite may go
  /// while a missile flies.
  Weak<SceneUnit> targetUnitDisp;
  /// In ms; above 0 the effect travels as a missile.
  int flyTime = 0;
};

}  // namespace pelor
