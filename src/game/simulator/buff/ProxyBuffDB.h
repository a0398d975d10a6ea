#pragma once

#include <vector>

#include "game/data/sheets/SheetBuffData.h"
#include "game/records/BuffDB.h"
#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class Creature;

/// One effect of a buff, with its arguments scaled to the buff's level.
struct ProxyBuffEffect {
  int effectId = 0;  ///< An `AuraEffectType`.
  int effectArg1 = 0;
  int effectArg2 = 0;
  int effectArg3 = 0;
  int summonedAdd = 0;  ///< The rate at which the effect works on a summoned unit.

  bool hasSummonedAddition() const;

  // `value`, times `summonedAdd` if the unit is summoned. The server has two forms of this, which
  // can differ by 1; each use must keep the one that it has.
  int scaleRateFirst(int value, bool isSummoned) const;
  int scaleProductFirst(int value, bool isSummoned) const;
};

/// One buff on a unit, or the pools of a totem.
///
/// Events carry this very record, so their handlers see it as it is on delivery. They may keep it
/// beyond the fight, but only its `BuffDB` part is then of any use.
class ProxyBuffDB : public BuffDB {
 public:
  ProxyBuffDB(Row<SheetBuffData> row, int level, Creature& caster, bool ownerIsSummoned);

  /// The first effect of that id, or null.
  const ProxyBuffEffect* getEffect(int effectId) const;
  bool hasEffect(int effectId) const { return getEffect(effectId) != nullptr; }
  /// Whether it has anything besides control effects, which an immune unit would refuse.
  bool hasExceptImmuneEffect() const;

  /// `value` once for each stack, and at least once.
  int timesStacks(int value) const;
  /// `stacks`, held to the row's limit.
  int cappedStacks(int stacks) const;

  /// Takes this tick's share out of a pool; the last tick takes the rest. 0 once no ticks remain,
  /// and for a buff that ticks without end.
  int takeShare(int& pool) const;
  /// Counts a tick off. False if it was the last.
  bool countTick();

  std::vector<ProxyBuffEffect> mEffects;
  Creature* mCaster;     ///< Whoever added it last. `CasterId` names the first.
  Timer mTimer;          ///< The newest tick. Empty for a buff that does not tick, or is gone.
  int mEffectTimes = 0;  ///< The ticks that remain.

  int AbsorbDamageType = 0;
  int AbsorbDamageVal = 0;
  int BounceDamageRate = 0;
  int BounceDamageVal = 0;
  int TotalHpVal = 0;
  int TotalMpVal = 0;

 private:
  void fillPool(const ProxyBuffEffect& effect, bool ownerIsSummoned);
};

}  // namespace pelor::sim
