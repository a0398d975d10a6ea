/*
 * Decides who enters a fight and at which coordinates. Both rosters go through `lineUp`, which
 * sorts them and assigns fixed places outside the scene, and their source depends on the kind of
 * combat. Wave monsters skip that and stand where their sheet rows put them. Apart from this,
 * `adjustChargeSpellCastDistance` staggers the reach of charge spells.
 */
#include "game/simulator/setup/Rosters.h"

#include <array>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/core/GameSortUtil.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/UnitSetup.h"

namespace pelor::sim {
namespace {

constexpr int trackHeight = 30;
constexpr int chargeDistanceStep = 3;

// `track` is a row number, which `trackHeight` turns into y: track 2 is at 60.
struct Place {
  int x;
  int track;
};

/// Those of the left roster, front to back. The right roster stands mirrored.
constexpr std::array<Place, 5> places{{{-50, 1}, {-90, 2}, {-108, 0}, {-148, 2}, {-166, 0}}};

/// In the opening drama, these monsters of the first wave play the heroes.
bool isDramaHero(int roleId) {
  return roleId >= 100 && roleId <= 104;
}

bool isOpeningDrama(const CombatInfo& info) {
  return info.CombatType == Enums::CombatType_OpeningDrama;
}

int roleIdOf(const CombatRoleDB& entry) {
  return entry.roleId;
}
int roleIdOf(const RoleDyncDB& entry) {
  return entry.RoleId;
}
int roleIdOf(const SheetLevelMonsterData& entry) {
  return entry.MonsterId;
}

/// `setupOf` turns an entry into a `UnitSetup`, or into nothing to leave its place empty.
template <class Entry, class SetupOf>
void lineUp(ProxyCombatManager& combat, std::vector<Entry>& roster, Camp camp, SetupOf setupOf) {
  // Checked before anything is created, so a roster that is too long adds no unit at all.
  if (roster.size() > places.size()) {
    throw Error("a roster of {} has no room: there are {} places", roster.size(), places.size());
  }
  // The comparison also holds for equal priorities. `std::sort` demands a strict order, so it
  // cannot take this comparison as it stands.
  GameSortUtil::sort(roster, [](const Entry& a, const Entry& b) {
    return requireRole(roleIdOf(*a))->StancePriority <= requireRole(roleIdOf(*b))->StancePriority;
  });

  for (std::size_t i = 0; i < roster.size(); ++i) {
    const std::optional<UnitSetup> setup = setupOf(*roster[i]);
    // The index moves on, so those behind do not close the gap.
    if (!setup) continue;
    // The first entry stands at x -50 on the left and at `fullWidth` + 50 on the right, both at y
    // 30.
    const int x = camp == Camp_Left ? places[i].x : Enums::fullWidth - places[i].x;
    combat.addCreature(*setup, camp, {x, places[i].track * trackHeight});
  }
}

// Reads the wave with serial 1 and keeps only the rows that `addWaveMonsters` leaves out.
std::vector<Row<SheetLevelMonsterData>> dramaHeroes(int levelId) {
  const int combatId = SheetLevelCombatData::findByLevelId_SerialId(levelId, 1)->CombatId;
  auto rows = SheetLevelMonsterData::findByCombatId(combatId).toVector();
  std::erase_if(rows, [](const auto row) { return !isDramaHero(row->MonsterId); });
  return rows;
}

}  // namespace

void addLeftRoster(ProxyCombatManager& combat, CombatInfo& info) {
  if (isOpeningDrama(info)) {
    auto heroes = dramaHeroes(info.levelId);
    lineUp(combat, heroes, Camp_Left, [&](const SheetLevelMonsterData& row) {
      return UnitSetup::create(row.MonsterId, info);
    });
  } else {
    lineUp(combat, info.attackRoles, Camp_Left, UnitSetup::createByRole);
  }
}

void addRightRoster(ProxyCombatManager& combat, CombatInfo& info) {
  // The sources are tried in order: expedition monsters by the combat type, then `defendDyncRoles`
  // if there are any, and `defendRoles` only as the last resort.
  if (info.CombatType == Enums::CombatType_Expedition) {
    lineUp(combat, info.expeditionMonsters, Camp_Right,
           [](const ExpeditionMonsterDB& monster) -> std::optional<UnitSetup> {
             // A monster without hit points is left out here, after the sorting, so it still takes
             // up its place.
             if (monster.HpRate <= 0) return std::nullopt;
             return UnitSetup::createByExpeditionMonster(monster);
           });
  } else if (!info.defendDyncRoles.empty()) {
    lineUp(combat, info.defendDyncRoles, Camp_Right,
           [&](const RoleDyncDB& role) { return UnitSetup::createByDyncRole(role, info); });
  } else {
    lineUp(combat, info.defendRoles, Camp_Right, UnitSetup::createByRole);
  }
}

void addWaveMonsters(ProxyCombatManager& combat, const SheetLevelCombatData& wave) {
  const CombatInfo& info = combat.mCombatInfo();
  for (const auto row : SheetLevelMonsterData::findByCombatId(wave.CombatId)) {
    // These already stand on the left, where `addLeftRoster` has put them.
    if (isOpeningDrama(info) && isDramaHero(row->MonsterId)) continue;
    // `PosX` counts from the wave's own offset: `MapOff` 1000, `PosX` 200 and `Track` 2 give the
    // place (1200, 60).
    combat.addCreature(
        UnitSetup::create(row->MonsterId, info), Camp_Right,
        {wrappingAdd(wave.MapOff, row->PosX), wrappingMultiply(row->Track, trackHeight)});
  }
}

// The vector is a copy, so the caller's order stays, but its references lead to the caller's
// spells, and those are changed.
void adjustChargeSpellCastDistance(std::vector<Ref<ProxySpellDB>> spells) {
  GameSortUtil::sort(spells, [](const auto& a, const auto& b) { return a->Level <= b->Level; });
  int extraDistance = 0;
  for (std::size_t i = 1; i < spells.size(); ++i) {
    // Only a step up counts, not its size: levels 1, 1, 2 and 4 get 0, 0, 3 and 6 more. The lowest
    // spell is never touched.
    if (spells[i]->Level > spells[i - 1]->Level) extraDistance += chargeDistanceStep;
    spells[i]->addDistance(extraDistance);
  }
}

}  // namespace pelor::sim
