#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/data/Row.h"

namespace pelor {
struct SheetBuffData;
struct SheetSpellData;
}  // namespace pelor

namespace pelor::sim {

class Creature;
class ProxyBuffDB;

/// The buffs of one unit: adds, stacks, ticks and removes them, and sums up what they give.
///
/// A change reaches the unit's properties only at the next flush, which follows an addition, a tick
/// and a trigger. A buff that is removed at another moment, such as a broken shield, lingers in the
/// properties until then.
class ProxyBuffManager {
 public:
  enum class Source { Spell, Aura };  ///< A buff from an aura has no ticks: it ends with the aura.

  explicit ProxyBuffManager(Creature& owner) : owner_(owner) {}

  /// In the order of their addition.
  const std::vector<Ref<ProxyBuffDB>>& Buffs() const { return buffs_; }

  /// Adds the buff, or stacks or refreshes the one of that id. False if a higher one of its group
  /// or the unit's immunity refuses it. Throws `Error` if the buff is not in the sheet.
  bool tryAddBuff(int buffId, int level, Creature& caster, Source source = Source::Spell);

  /// False if there is none of that id. A removal can heal or kill the unit.
  bool removeBuff(int buffId);
  void removeOtherBuffs(int keptBuffId);
  /// Takes one stack. True if none is left; the buff stays all the same.
  bool deductTimes(ProxyBuffDB& buff);

  /// Runs the triggers of an `AuraTriggerWay` after a cast of `spell`.
  void buffTrigger(int way, const SheetSpellData& spell);

  /// Drops every buff without events for them, and refreshes the unit's properties and spells.
  void cleanup();

  /// The first buff with such an effect, or none.
  Ref<ProxyBuffDB> getBuffByEffectId(int effectId) const;
  std::vector<Ref<ProxyBuffDB>> getBuffsByEffectId(int effectId) const;
  bool hasEffectId(int effectId) const;
  bool isIcebound() const;

  /// The sum over all buffs of an effect whose first argument is a rate.
  int getValueByEffectId(int effectId) const;
  /// The lifesteal rate for a hit of such a spell.
  int getSuckBloodRate(int damageType, int useType) const;
  /// The damage flag that shows the unit's immunity to the type, or 0.
  int getImmuneFlagByDmgType(int damageType) const;

 private:
  enum UpdateFlag { UpdateFlag_Prop = 1, UpdateFlag_SpellCD = 2 };

  bool addNewBuff(Row<SheetBuffData> row, int level, Creature& caster, Source source);
  void addAgain(const Ref<ProxyBuffDB>& buff, Creature& caster, Source source);
  void prolong(const Ref<ProxyBuffDB>& buff);
  bool isTriggered(const SheetBuffData& row, int way, const SheetSpellData& spell) const;
  void setStacks(ProxyBuffDB& buff, int stacks);

  void scheduleTick(const Ref<ProxyBuffDB>& buff);
  void buffTimerCB(const Ref<ProxyBuffDB>& buff);
  void doBuffIntervalEffect(ProxyBuffDB& buff);

  void doBuffEffect(const ProxyBuffDB& buff);
  void rmBuffEffect(const ProxyBuffDB& buff);
  void thaw(const ProxyBuffDB& buff);

  void buffUpdated(const ProxyBuffDB& buff);
  void flush();

  Creature& owner_;
  std::vector<Ref<ProxyBuffDB>> buffs_;
  std::vector<UpdateFlag> pendingUpdates_;
};

}  // namespace pelor::sim
