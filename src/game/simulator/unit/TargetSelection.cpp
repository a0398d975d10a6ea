/*
 * Finds the units that a spell may aim at and puts them in order of preference. The way first
 * decides the pool, by camp, range and death, and then the sorting or shuffling applied to it; a
 * caller wanting one target takes the front. Several comparators answer true for equal units,
 * which std::sort forbids, so they must stay with GameSortUtil::sort. The random ways draw from
 * the fight's shared generator, so the number of draws affects whatever is drawn later.
 */
#include "game/simulator/unit/TargetSelection.h"

#include "engine/base/Error.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/core/GameSortUtil.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace SpellEnums;

UnitList hostilesInRange(Creature& chooser, int range) {
  UnitList units =
      chooser.CombatMgr().getUnitsByCamp(chooser, getHostileCamp(chooser.virtalCombatCamp()));
  // Zero or less means no limit. The bound is inclusive: with a range of 200, a unit 200 away
  // stays and one 201 away goes.
  if (range > 0) {
    const Position own = chooser.getPosition();
    std::erase_if(units,
                  [&](Creature* unit) { return laneDistance(unit->getPosition(), own) > range; });
  }
  return units;
}

UnitList friends(const Creature& chooser) {
  return chooser.CombatMgr().getUnitsByCamp(chooser, chooser.virtalCombatCamp());
}

// Goes by the real camp, where the other pools use the virtual one, and starts from all units of
// the fight. Dead summons are left out.
UnitList deadComrades(const Creature& chooser) {
  UnitList units = chooser.CombatMgr().units();
  std::erase_if(units, [&](const Creature* unit) {
    return unit->realCombatCamp() != chooser.realCombatCamp() || unit->isSummoned() ||
           !unit->isRealDeath();
  });
  return units;
}

// The range counts for the hostile ways only; friends and dead comrades are taken at any distance.
UnitList candidates(Creature& chooser, int way, int range) {
  switch (way) {
    case SpellSelectTargetWay_None:
      return {};
    case SpellSelectTargetWay_NearestHostile:
    case SpellSelectTargetWay_MinHpRateHostile:
    case SpellSelectTargetWay_RandomHostile:
    case SpellSelectTargetWay_FarthestHostile:
    case SpellSelectTargetWay_PrioritySummonerHostile:
      return hostilesInRange(chooser, range);
    case SpellSelectTargetWay_MinHpRateFriend:
      return friends(chooser);
    // Whatever the name suggests, the unit dropped here is the chooser itself.
    case SpellSelectTargetWay_MinHpRateExceptOtherFriend: {
      UnitList units = friends(chooser);
      std::erase(units, &chooser);
      return units;
    }
    case SpellSelectTargetWay_RandomDeadFriend:
      return deadComrades(chooser);
    default:
      // Thrown before any ordering, so the switch in getTargetsBySpellSelectWay needs no default.
      throw Error("undefind spell select target way:{}", way);
  }
}

// Measures with distance, while the farthest way and sortTargetsByNearestX compare laneDistance
// only.
void sortTargetsByNearest(const Creature& chooser, UnitList& units) {
  const Position own = chooser.getCurrentPos();
  GameSortUtil::sort(units, [own](const Creature* a, const Creature* b) {
    return distance(a->getCurrentPos(), own) <= distance(b->getCurrentPos(), own);
  });
}

void sortTargetsByFarthestX(const Creature& chooser, UnitList& units) {
  const Position own = chooser.getCurrentPos();
  GameSortUtil::sort(units, [own](const Creature* a, const Creature* b) {
    return laneDistance(a->getCurrentPos(), own) >= laneDistance(b->getCurrentPos(), own);
  });
}

// The lowest HP rate comes first, and equal rates go by the lower StancePriority: 0.3 stands
// before 0.5, and of two units at 0.5, priority 1 before 2.
void sortTargetsByHpRateASC(UnitList& units) {
  GameSortUtil::sort(units, [](const Creature* a, const Creature* b) {
    if (a->getHpRate() != b->getHpRate()) return a->getHpRate() < b->getHpRate();
    return a->RoleData().StancePriority <= b->RoleData().StancePriority;
  });
}

// Summons come first, then the higher HP rate, then the shorter distance. The id settles what is
// still equal, so units with different ids never tie: a summon at 0.2 stands before a hero at 0.9.
void sortTargetsBySummonerAndHpRateDESC(const Creature& chooser, UnitList& units) {
  const Position own = chooser.getCurrentPos();
  GameSortUtil::sort(units, [own](const Creature* a, const Creature* b) {
    if (a->isSummoned() != b->isSummoned()) return a->isSummoned();
    if (a->getHpRate() != b->getHpRate()) return a->getHpRate() > b->getHpRate();
    const double toA = distance(a->getCurrentPos(), own);
    const double toB = distance(b->getCurrentPos(), own);
    return toA != toB ? toA < toB : a->Id() < b->Id();
  });
}

/// Not a uniform shuffle, but the server's: one draw over the whole list for each place.
void shuffleVector(UnitList& units, CombatRandom& generator) {
  // Lists of none or one return without a draw and leave the generator where it was.
  if (units.size() < 2) return;
  for (Creature*& unit : units) {
    // Three units take three draws from three places, 27 equal paths to 6 orders, which cannot
    // come out even.
    std::swap(unit, units[generator.rand_int(static_cast<int>(units.size()))]);
  }
}

}  // namespace

UnitList getTargetsBySpellSelectWay(Creature& chooser, int way, int range) {
  UnitList units = candidates(chooser, way, range);
  switch (way) {
    case SpellSelectTargetWay_NearestHostile:
      sortTargetsByNearest(chooser, units);
      break;
    case SpellSelectTargetWay_FarthestHostile:
      sortTargetsByFarthestX(chooser, units);
      break;
    case SpellSelectTargetWay_MinHpRateFriend:
    case SpellSelectTargetWay_MinHpRateHostile:
    case SpellSelectTargetWay_MinHpRateExceptOtherFriend:
      sortTargetsByHpRateASC(units);
      break;
    case SpellSelectTargetWay_PrioritySummonerHostile:
      sortTargetsBySummonerAndHpRateDESC(chooser, units);
      break;
    case SpellSelectTargetWay_RandomDeadFriend:
    case SpellSelectTargetWay_RandomHostile:
      shuffleVector(units, chooser.CombatMgr().randomUtil());
      break;
  }
  return units;
}

// Builds and orders the whole list even for one target. A random way with five candidates
// therefore uses five draws, not one.
Creature* getSpellCastTarget(Creature& chooser, int way, int range) {
  const UnitList units = getTargetsBySpellSelectWay(chooser, way, range);
  return units.empty() ? nullptr : units.front();
}

void sortTargetsByNearestX(const Creature& chooser, UnitList& units) {
  const Position own = chooser.getCurrentPos();
  GameSortUtil::sort(units, [own](const Creature* a, const Creature* b) {
    return laneDistance(a->getCurrentPos(), own) <= laneDistance(b->getCurrentPos(), own);
  });
}

}  // namespace pelor::sim
