/*
 * Carries the state of heroes and enemies from one fight of a run to the next, and starts the
 * runs' daily counters again. Before a fight, `standing` leaves out the fallen and `carriedRoles`
 * puts the carried hit points and energy on the fight records. After it, `carryHeroes` and
 * `carryEnemies` read the flat lists of the report in threes and write the states back.
 * `followRunsDay` compares the stored day with the current one, at entry and whenever a play day
 * starts during the visit.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/simulator/core/Measures.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

// A report is a flat list of role id, hit point rate and energy, over and over.
constexpr int tripleSize = 3;

/// The veteran's expedition: six stages behind, with two heroes hurt and one fallen.
constexpr int veteranStage = 6;
constexpr int veteranClimb = 12;
constexpr int veteranBestClimb = 20;

struct Reported {
  int roleId;
  int hpRate;
  int mp;
};

/// The triples of a report, each value within what a fight can leave; a broken last one is dropped.
std::vector<Reported> triples(const std::vector<int>& values) {
  std::vector<Reported> states;
  // Seven values make two triples, and the seventh is left out.
  for (std::size_t i = 0; i + tripleSize <= values.size(); i += tripleSize) {
    states.push_back({values[i], std::clamp(values[i + 1], 0, fullHp),
                      std::clamp(values[i + 2], 0, sim::fullMp)});
  }
  return states;
}

Ref<RoleDyncDB> carried(int roleId, int hpRate, int mp) {
  const auto state = make<RoleDyncDB>();
  state->RoleId = roleId;
  state->HpRate = hpRate;
  state->Mp = mp;
  return state;
}

// A hero without an entry is fresh and so has not fallen; an entry at 0 has.
bool hasFallen(const CarriedStates& states, int roleId) {
  const auto found = states.find(roleId);
  return found != states.end() && found->second->HpRate <= 0;
}

}  // namespace

bool isFeatureOpen(const Visit& visit, int actionId) {
  const auto gate = SheetOpenActionData::findByPK(actionId);
  const Player& player = visit.player();
  // An action without a row is open to all; otherwise both the dungeon and the level must be
  // reached.
  return !gate ||
         (gate->OpenDungeonId <= player.MaxNormalDungeonId && gate->OpenLevel <= player.Level);
}

// The list follows the map's order, by role id, and holds the same states rather than copies.
RecordList<RoleDyncDB> carriedList(const CarriedStates& states) {
  RecordList<RoleDyncDB> list;
  for (const auto& [roleId, state] : states) list.push_back(state);
  return list;
}

std::vector<int> standing(std::span<const int> roleIds, const CarriedStates& states) {
  std::vector<int> heroes;
  for (const int roleId : roleIds) {
    if (!hasFallen(states, roleId)) heroes.push_back(roleId);
  }
  return heroes;
}

RecordList<CombatRoleDB> carriedRoles(Visit& visit, std::span<const int> roleIds,
                                      const CarriedStates& states) {
  auto roles = combatRoles(visit, roleIds);
  // Matched by role id, as `combatRoles` may have left out some of the heroes asked for.
  for (const auto& role : roles) {
    // A hero without a state starts fresh, as a record without hit points says.
    if (const auto state = states.find(role->roleId); state != states.end()) {
      role->HpRate = state->second->HpRate;
      role->Mp = state->second->Mp;
    }
  }
  return roles;
}

void carryHeroes(CarriedStates& states, const Fight& fight) {
  for (const Reported& hero : triples(fight.reportedHeroes)) {
    // The report comes from outside, so a hero that was not in this fight gets no state from it.
    // One in the fight but not reported keeps its old state.
    if (std::ranges::count(fight.heroes, hero.roleId) == 0) continue;
    states[hero.roleId] = carried(hero.roleId, hero.hpRate, hero.mp);
  }
}

// Changes the enemies in place, although the list is const. With enemies 5, 5 and 8, a report of
// only enemy 5 at 3000 leaves the first at 3000 and the other two at 0.
void carryEnemies(const RecordList<RoleDyncDB>& enemies, const Fight& fight) {
  const auto reported = triples(fight.reportedEnemies);
  std::vector<bool> matched(enemies.size());
  for (const Reported& enemy : reported) {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      // Each report takes the first living enemy of its role that is not yet taken, so that two of
      // a kind get one report each.
      if (matched[i] || enemies[i]->RoleId != enemy.roleId || enemies[i]->HpRate <= 0) continue;
      matched[i] = true;
      // A reported enemy counts as alive, and a rate of 0 would make it fallen for good.
      enemies[i]->HpRate = std::max(enemy.hpRate, 1);
      enemies[i]->Mp = enemy.mp;
      break;
    }
  }
  // A report that matches nobody changes nothing; without this, every enemy would be set to 0
  // below.
  if (std::ranges::none_of(matched, [](bool m) { return m; })) return;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    if (!matched[i]) enemies[i]->HpRate = 0;
  }
}

void followRunsDay(Visit& visit) {
  Runs& runs = visit.character->runs;
  const int day = playDay(visit.world);
  if (runs.day == day) return;
  // The first look only notes the day, so that what the runs began with is kept until the next
  // one.
  const bool isFirst = runs.day < 0;
  runs.day = day;
  if (isFirst) return;
  // The expedition and the rift get back their resets but keep their stage and heroes. The tower
  // is emptied whole, with its monsters and hire.
  runs.expedition.resetsUsed = 0;
  runs.timeRift.resetsUsed = 0;
  runs.tower = {};
  runs.hiredToday.clear();
  visit.push().ClearExpeditionResetTimes();
  visit.push().InitMercenaryList(runs.hiredToday);
}

void enterRuns(Visit& visit) {
  // Comes before the list is sent, so that hires of a past day are already gone from it.
  followRunsDay(visit);
  visit.push().InitMercenaryList(visit.character->runs.hiredToday);
  atPlayDayStarts(visit, [&visit] { followRunsDay(visit); });
}

void makeVeteranRuns(Character& character) {
  Runs& runs = character.runs;
  // The box counts as taken by default, so the next fight is for stage 7.
  runs.expedition.step = veteranStage;
  const auto& roles = character.roles;
  if (roles.size() >= 3) {
    auto& heroes = runs.expedition.heroes;
    heroes[roles[0]->RoleId] = carried(roles[0]->RoleId, 4200, 650);
    heroes[roles[1]->RoleId] = carried(roles[1]->RoleId, 8100, 200);
    heroes[roles[2]->RoleId] = carried(roles[2]->RoleId, 0, 0);
  }
  runs.tower.passed = veteranClimb;
  if (!roles.empty()) runs.tower.heroes[roles[0]->RoleId] = carried(roles[0]->RoleId, 7000, 300);
  character.player->ClimbLevelTotalSerial = veteranBestClimb;
  // As many teams of five as the band fills.
  for (int index = 0;
       index < riftTeams && (index + 1) * riftTeamSize <= static_cast<int>(roles.size()); ++index) {
    // Teams take the heroes in order, five each: twelve heroes fill two teams, the second with
    // those at 5 to 9, and the last two stay out.
    const auto team = runs.timeRift.teams.emplace_back(make<TimeRiftCombatConfigDB>());
    team->index = index;
    for (int i = 0; i < riftTeamSize; ++i)
      team->EnabledRoles.push_back(roles[index * riftTeamSize + i]->RoleId);
  }
}

}  // namespace pelor::sandbox
