/*
 * Turns a shot's area type into the ordered list of units that it strikes. `unitsInArea` picks by
 * the row's `effectType`, and `getSpellEffectTargets` then limits the list by `effectNum`, so the
 * order that a helper leaves decides who is kept. The area helpers start from `candidates` and
 * narrow it by distance or side. A repeated hit also writes `shot.lastTarget`, which leads from
 * one strike of the shot to the next.
 */
#include "game/simulator/shot/EffectArea.h"

#include "engine/base/Error.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/shot/CastSpellInfo.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"
#include "game/simulator/unit/TargetSelection.h"

namespace pelor::sim {
namespace {

using namespace SpellEnums;

[[noreturn]] void throwNoTarget(const CastSpellInfo& shot) {
  throw Error("spell id:{} no target", shot.spell->Id.value());
}

Creature& requireTarget(const CastSpellInfo& shot) {
  if (!shot.aim.target) throwNoTarget(shot);
  return *shot.aim.target;
}

// The camp is worked out from the one stored in the shot, so it is not asked of the caster again
// at the moment of the strike.
UnitList candidates(const CastSpellInfo& shot) {
  const Camp camp = campOfTargetType(shot.spell->Model->effectTarget, shot.casterCamp);
  return shot.caster.CombatMgr().getUnitsByCamp(shot.caster, camp);
}

UnitList candidatesNearestFirst(const CastSpellInfo& shot) {
  UnitList units = candidates(shot);
  sortTargetsByNearestX(shot.caster, units);
  return units;
}

UnitList around(const CastSpellInfo& shot, Position centre, int reach) {
  UnitList units = candidates(shot);
  std::erase_if(units,
                [&](Creature* unit) { return laneDistance(unit->getPosition(), centre) > reach; });
  return units;
}

UnitList inFront(const CastSpellInfo& shot, int reach) {
  UnitList units = candidatesNearestFirst(shot);
  // Without a positive reach the whole camp is struck, nearest first, with no check of side and no
  // need of a target.
  if (reach <= 0) return units;

  const Position own = shot.caster.getPosition();
  // The target only sets the side. With the caster at 500 and the target at 300 the strike goes
  // left: a unit at 510 is dropped, while one at 500 counts as in front. A target at the caster's
  // own x means right.
  const bool facesLeft = requireTarget(shot).getPosition().x < own.x;
  std::erase_if(units, [&](Creature* unit) {
    const Position theirs = unit->getPosition();
    const bool isBehind = facesLeft ? theirs.x > own.x : theirs.x < own.x;
    return isBehind || laneDistance(theirs, own) > reach;
  });
  return units;
}

UnitList chain(const CastSpellInfo& shot, int widestGap) {
  UnitList units = candidatesNearestFirst(shot);
  if (widestGap <= 0) return units;

  // Each link is measured from the unit before it, and the first unit is not measured at all. With
  // a gap of 100 and units at 100, 180 and 300, the step of 80 holds and the step of 120 cuts the
  // list to two, which also ends the loop.
  for (std::size_t next = 1; next < units.size(); ++next) {
    const Position previous = units[next - 1]->getPosition();
    if (laneDistance(units[next]->getPosition(), previous) > widestGap) units.resize(next);
  }
  return units;
}

/// The target first, and then each time a random unit near the last one, which may be itself.
std::optional<UnitList> nextRepeatedHit(CastSpellInfo& shot, int reach) {
  if (!shot.lastTarget) {
    shot.lastTarget = &requireTarget(shot);
  } else {
    if (reach <= 0) return std::nullopt;
    const UnitList near = around(shot, shot.lastTarget->getPosition(), reach);
    if (near.empty()) return std::nullopt;
    CombatRandom& generator = shot.caster.CombatMgr().randomUtil();
    // Draws only once a unit is known to be near. The generator belongs to the fight, so another
    // number of draws here would shift the rolls that follow.
    shot.lastTarget = near[generator.rand_int(static_cast<int>(near.size()))];
  }
  return UnitList{shot.lastTarget};
}

std::optional<UnitList> unitsInArea(CastSpellInfo& shot) {
  const SheetSpellData& row = *shot.spell->Model;
  switch (row.effectType) {
    case SpellEffectTargetType_None:
    case SpellEffectTargetType_FLY_DISTANCE:
      return UnitList();
    case SpellEffectTargetType_Target:
    case SpellEffectTargetType_Backstab:
      return UnitList{&requireTarget(shot)};
    case SpellEffectTargetType_Caster:
      return UnitList{&shot.caster};
    case SpellEffectTargetType_AOE_CasterPos:
    case SpellEffectTargetType_AOE_TargetPos:
      if (!shot.aim.castPos) throwNoTarget(shot);
      return around(shot, *shot.aim.castPos, row.effectArg1);
    case SpellEffectTargetType_AOE_Front:
      return inFront(shot, row.effectArg1);
    case SpellEffectTargetType_RepeatHit:
      return nextRepeatedHit(shot, row.effectArg1);
    case SpellEffectTargetType_Camp:
      return candidates(shot);
    case SpellEffectTargetType_Totem:
      // This runs at every strike, so a spell with several effect times adds a totem each time.
      shot.caster.CombatMgr().totems().addTotem(row.effectArg1, shot.caster, shot.spell->Level,
                                                row.effectTarget);
      return UnitList();
    case SpellEffectTargetType_JumpingChain:
      return chain(shot, row.effectArg1);
    default:
      throw Error("undefind spell effect type:{}", row.effectType);
  }
}

}  // namespace

std::optional<UnitList> getSpellEffectTargets(CastSpellInfo& shot) {
  std::optional<UnitList> units = unitsInArea(shot);
  if (units) keepFirst(*units, shot.spell->Model->effectNum);
  return units;
}

}  // namespace pelor::sim
