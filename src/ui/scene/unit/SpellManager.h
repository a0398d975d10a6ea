#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/data/Row.h"

namespace pelor {

class BaseCasting;
class DamageDB;
class Pos;
struct SheetSpellData;
class SpellDamageInfo;
class UnitData;

/// The spell side of a unit's view: turns cast starts, successes, interruptions, damage and death
/// into motions of the unit and into `GameEvent::SPELLSUCCESS`, `SPELL_CASTINTERRUPTED` and
/// `SPELLDAMAGE` on it, and sends the player's ultimate spell.
///
/// The unit owns it and is held weakly from here: without the unit every call does nothing.
class SpellManager : public Object {
 public:
  explicit SpellManager(UnitData* unit);
  ~SpellManager() override;

  /// The cast being shown, if any.
  const Ref<BaseCasting>& casting() const { return casting_; }
  void setCasting(Ref<BaseCasting> casting);

  /// Neither argument changes the outcome.
  void SpellCastStart(int spellId, int castTime);
  /// `target` and `position` may be empty; `flyTime` is in ms.
  void SpellCastSuccess(Row<SheetSpellData> spell, const Ref<UnitData>& target,
                        const Ref<Pos>& position, int flyTime);
  /// Does nothing while the unit carries a buff whose row has `effShow` 6: it keeps its cast.
  void SpellCastInterrupted();
  /// `caster` may be empty.
  void SpellDamage(const DamageDB& record, const Ref<UnitData>& caster);
  void playSpellDamage(const Ref<SpellDamageInfo>& info);
  /// On every death, corpse and removal: stops the unit where it is.
  void EntityDead();
  /// Asks the simulator to cast the unit's ultimate spell. A refusal leaves the view unchanged.
  void CastSpell();

 protected:
  void onDispose() override;

 private:
  Weak<UnitData> unit_;
  Ref<BaseCasting> casting_;
};

}  // namespace pelor
