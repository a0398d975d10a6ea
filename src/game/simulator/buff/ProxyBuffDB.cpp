/*
 * Builds a buff from its sheet row and does the arithmetic of its stacks and ticks. The
 * constructor scales the effects to the level and then fills the pools from them, with the
 * summoned rate already applied. `mEffectTimes` starts at 0 and must be set from outside before
 * `takeShare` gives anything. At each tick `takeShare` has to come before `countTick`, because it
 * divides by a count that still includes the current tick.
 */
#include "game/simulator/buff/ProxyBuffDB.h"

#include <algorithm>

#include "game/rules/AuraEnums.h"
#include "game/simulator/core/Measures.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace AuraEnums;

// A change of spell cooldowns counts as control too, alongside the loss of action, casting,
// movement or mind.
bool isImmuneEffect(const ProxyBuffEffect& effect) {
  switch (effect.effectId) {
    case AuraEffectType_ForbidAction:
    case AuraEffectType_ForbidCastSpell:
    case AuraEffectType_ForbidMove:
    case AuraEffectType_ControlsMind:
    case AuraEffectType_ModifySpellCD:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ProxyBuffEffect::hasSummonedAddition() const {
  // A rate of 0 means that none is set, so the value stays whole and does not drop to 0.
  return summonedAdd != 0 && summonedAdd != rateScale;
}

int ProxyBuffEffect::scaleRateFirst(int value, bool isSummoned) const {
  if (!isSummoned || !hasSummonedAddition()) return value;
  // The quotient is rounded before it is multiplied, which can push a whole result just under
  // itself. If `rateScale` were 100, a value of 100 at rate 29 would give 28 here, but 29 in
  // `scaleProductFirst`.
  return floorToInt(value * (summonedAdd / rateScale));
}

int ProxyBuffEffect::scaleProductFirst(int value, bool isSummoned) const {
  if (!isSummoned || !hasSummonedAddition()) return value;
  // The cast comes before the multiplication, so a large product cannot overflow an int.
  return floorToInt(static_cast<double>(value) * summonedAdd / rateScale);
}

ProxyBuffDB::ProxyBuffDB(Row<SheetBuffData> row, int level, Creature& caster, bool ownerIsSummoned)
    : mCaster(&caster) {
  Model = row;
  Id = row->ID;
  Level = level;
  Times = std::max(row->Times, 0);
  CasterId = caster.Id();

  const auto scaled = [level](int base, int growth) { return valueAtLevel(base, growth, level); };
  // An id of 0 or less marks an empty slot, so a buff may have no effects at all. The summoned
  // rate is copied as it is, without growth by level.
  if (row->effectId1 > 0) {
    mEffects.push_back({row->effectId1, scaled(row->eftArg1_1, row->eftArgGrow1_1),
                        scaled(row->eftArg1_2, row->eftArgGrow1_2),
                        scaled(row->eftArg1_3, row->eftArgGrow1_3), row->effectAddition1});
  }
  if (row->effectId2 > 0) {
    mEffects.push_back({row->effectId2, scaled(row->eftArg2_1, row->eftArgGrow2_1),
                        scaled(row->eftArg2_2, row->eftArgGrow2_2),
                        scaled(row->eftArg2_3, row->eftArgGrow2_3), row->effectAddition2});
  }
  for (const ProxyBuffEffect& effect : mEffects) fillPool(effect, ownerIsSummoned);
}

void ProxyBuffDB::fillPool(const ProxyBuffEffect& effect, bool ownerIsSummoned) {
  switch (effect.effectId) {
    case AuraEffectType_AbsorbDamage:
      AbsorbDamageVal = effect.scaleRateFirst(effect.effectArg1, ownerIsSummoned);
      AbsorbDamageType = effect.effectArg2;
      break;
    case AuraEffectType_BounceDamage:
      // Only the fixed amount follows the summoned rate; the bounce rate stays the same for every
      // unit.
      BounceDamageRate = effect.effectArg1;
      BounceDamageVal = effect.scaleRateFirst(effect.effectArg2, ownerIsSummoned);
      break;
    case AuraEffectType_ModifyHp:
      TotalHpVal = effect.scaleRateFirst(effect.effectArg1, ownerIsSummoned);
      break;
    case AuraEffectType_ModifyMp:
      TotalMpVal = effect.scaleRateFirst(effect.effectArg1, ownerIsSummoned);
      break;
  }
}

// The pointer leads into `mEffects`, so it must not outlive the buff or a change to that list.
const ProxyBuffEffect* ProxyBuffDB::getEffect(int effectId) const {
  const auto effect = std::ranges::find(mEffects, effectId, &ProxyBuffEffect::effectId);
  return effect == mEffects.end() ? nullptr : &*effect;
}

bool ProxyBuffDB::hasExceptImmuneEffect() const {
  // A buff without effects gives false, as `all_of` holds for an empty list.
  return !std::ranges::all_of(mEffects, isImmuneEffect);
}

int ProxyBuffDB::timesStacks(int value) const {
  // A stack count of 0 works like 1: a value of 50 gives 50 at 0 or 1 stacks and 150 at 3.
  return wrappingMultiply(value, std::max(Times.value(), 1));
}

int ProxyBuffDB::cappedStacks(int stacks) const {
  // A limit of 0 or less means no limit.
  return Model->maxTimes > 0 ? std::min(stacks, Model->maxTimes) : stacks;
}

int ProxyBuffDB::takeShare(int& pool) const {
  if (mEffectTimes == 0) return 0;
  // A pool of 100 over 3 ticks gives 33, then 33 of the remaining 67, then all of the last 34, so
  // rounding loses nothing.
  const int share = floorToInt(static_cast<double>(pool) / mEffectTimes);
  pool = wrappingSubtract(pool, share);
  return share;
}

bool ProxyBuffDB::countTick() {
  // A buff without a tick limit returns before the decrement, so its count stays untouched.
  return Model->durationTimes <= 0 || --mEffectTimes > 0;
}

}  // namespace pelor::sim
