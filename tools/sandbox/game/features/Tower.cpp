#include <algorithm>
#include <functional>
#include <string>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetClimbLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/ClimbLevelRankDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/SweepResource.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Shops.h"

namespace pelor::sandbox {
namespace {

using Level = SheetClimbLevelData;

constexpr int levelsPerFloor = towerLevelsPerFloor;

/// The best climb ever is at least `passed`: the achievements of the floors cleared follow it.
void raiseBestClimb(Visit& visit, int passed) {
  WireInt& best = visit.player().ClimbLevelTotalSerial;
  best = std::max(best.value(), passed);
  reachTowerFloors(visit, best / levelsPerFloor);
}

/// What a level carries besides the fight's silver, given when it is won: above all the reward of
/// its floor, on the floor's last level.
RecordList<ResourceDB> levelReward(const Level& level) {
  RecordList<ResourceDB> rewards;
  if (level.ShowRewardId <= 0) return rewards;
  for (const auto row : SheetRewardData::findByID(level.ShowRewardId))
    rewards.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
  return rewards;
}

/// The monsters of the tower level's fight, those of its campaign level's last wave.
const RecordList<RoleDyncDB>& monstersOf(Tower& tower, const Level& level) {
  if (tower.monsters.empty()) tower.monsters = levelEnemies(level.LevelId);
  return tower.monsters;
}

/// The heroes carry what they have left; a won level is passed, and a lost one keeps its monsters
/// as the fight left them. Nothing changes if the climb has begun again since the fight began.
void endClimb(Visit& visit, const Fight& fight, bool won) {
  Tower& tower = visit.character->runs.tower;
  if (fight.levelId != tower.passed + 1) return;
  carryHeroes(tower.heroes, fight);
  carryMercenary(tower.hire, fight);
  if (!won) return carryEnemies(tower.monsters, fight);
  tower.passed = fight.levelId;
  tower.monsters.clear();
  raiseBestClimb(visit, tower.passed);
  if (const auto level = Level::findByPK(fight.levelId)) {
    for (const auto& reward : levelReward(*level)) giveResource(visit, {}, *reward);
  }
}

int winClimb(Visit& visit, const Fight& fight, int deathCount, RecordList<ResourceDB>& rewards) {
  endClimb(visit, fight, true);
  return winMode(visit, fight, deathCount, rewards);
}

int loseClimb(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  endClimb(visit, fight, false);
  return 0;
}

/// The level after the last one passed today, with the saved line-up of the tower less its fallen,
/// and the mercenary of today's climb or one hired for it now.
void climb(Visit& visit, const request::RequestClimbCombat& asked) {
  Tower& tower = visit.character->runs.tower;
  const auto level = Level::findByPK(tower.passed + 1);
  if (!level || !isFeatureOpen(visit, WindowIds::WINDOW_CLIMBLAYER))
    return asked.reply(refused, {}, {}, {});
  const auto heroes = standing(savedLineUp(visit, Enums::CombatConfigType_Climb), tower.heroes);
  if (heroes.empty()) return asked.reply(noHeroStanding, {}, {}, {});
  const auto hired =
      hireFor(visit, asked.mercenaryPlayerId, asked.mercenaryRoleId, heroes, &tower.hire);
  if (!hired) return asked.reply(refused, {}, {}, {});
  Fight& fight = beginFight(visit, Enums::SceneType_Cilmb, level->ID, heroes);
  fight.onWin = winClimb;
  fight.onLoss = loseClimb;
  auto roles = carriedRoles(visit, fight.heroes, tower.heroes);
  if (hired->mercenary) {
    hire(visit, *hired, &tower.hire);
    fight.mercenary = hired->mercenary;
    if (auto mercenary = mercenaryRole(visit, *hired)) roles.push_back(std::move(mercenary));
  }
  asked.reply(0, roles, monstersOf(tower, *level), levelReward(*level));
}

/// The last level of the floor that holds `level`, or of the tower if that comes first.
int floorEnd(int level) {
  const int end = (level - 1) / levelsPerFloor * levelsPerFloor + levelsPerFloor;
  return std::min(end, static_cast<int>(Level::getDatas().size()));
}

/// The rest of a floor that the player has passed before in some climb, for a sweep ticket or for a
/// gold piece for each level left; each level gives its silver and what it carries.
void sweep(Visit& visit, const request::SweepClimbLevel& asked) {
  Tower& tower = visit.character->runs.tower;
  const Player& player = visit.player();
  const int end = floorEnd(asked.serial);
  const int levels = end - tower.passed;
  const bool hasTicket = visit.countOf(Enums::ITEMID_SWEEP) > 0;
  if (asked.serial != tower.passed + 1 || !Level::findByPK(asked.serial) ||
      player.ClimbLevelTotalSerial < end || (!hasTicket && player.Gold < levels))
    return asked.reply(refused, {}, {});
  if (hasTicket) {
    visit.addItem(Enums::ITEMID_SWEEP, -1);
  } else {
    visit.addGold(-levels);
  }
  RecordList<SweepResource> runs;
  RecordList<ResourceDB> rewards;
  for (int id = asked.serial; id <= end; ++id) {
    const auto run = runs.emplace_back(make<SweepResource>());
    run->money = modeSilver(visit);
    visit.addMoney(run->money);
    if (const auto level = Level::findByPK(id)) {
      for (const auto& reward : levelReward(*level)) rewards.push_back(reward);
    }
  }
  for (const auto& reward : rewards) giveResource(visit, {}, *reward);
  tower.passed = end;
  tower.monsters.clear();
  // Each level swept is a won fight, as a campaign sweep's runs are.
  const int swept = static_cast<int>(runs.size());
  countWins(visit, swept, shopsAfterWin(visit, swept));
  asked.reply(0, runs, rewards);
}

/// The townsfolk by the best level that they have climbed, which follows their own level, with the
/// player among them once past a level; the first value is the player's place, 0 for none.
void ranks(Visit& visit, const request::RequestClimbRanks& asked) {
  const int top = static_cast<int>(Level::getDatas().size());
  RecordList<ClimbLevelRankDB> ranked;
  const auto add = [&](EntityId id, const std::string& name, int level, int look, int best) {
    if (best <= 0) return;
    const auto entry = ranked.emplace_back(make<ClimbLevelRankDB>());
    entry->Id = id;
    entry->Name = name;
    entry->Level = level;
    entry->RoleId = look;
    entry->SerialId = std::min(best, top);
  };
  for (const auto& folk : cityPlayers(visit.serverId))
    add(folk->Id, folk->Name, folk->Level, folk->RoleId, folk->Level * 2 / 3);
  const Player& player = visit.player();
  add(player.entityId, player.Name, player.Level, player.Sex, player.ClimbLevelTotalSerial);
  std::ranges::stable_sort(ranked, std::greater{},
                           [](const auto& entry) { return entry->SerialId; });
  const auto own = std::ranges::find(ranked, player.entityId, [](const auto& e) { return e->Id; });
  asked.reply(own == ranked.end() ? 0 : static_cast<int>(own - ranked.begin()) + 1, ranked);
}

/// `tower.set PASSED BEST`: the last level that the player who entered last has passed in today's
/// climb, and the best ever, at least that. The heroes stand unhurt.
void setTower(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes the level passed and the best level");
  const int top = static_cast<int>(Level::getDatas().size());
  const int passed = integerArgument(arguments, 0);
  const int best = integerArgument(arguments, 1);
  if (passed < 0 || passed > top) throw Error("the tower runs from 0 to {}", top);
  if (best < passed || best > top) throw Error("the best runs from {} to {}", passed, top);
  Visit& visit = enteredLast(server);
  Tower& tower = visit.character->runs.tower;
  tower.passed = passed;
  tower.monsters.clear();
  tower.heroes.clear();
  visit.player().ClimbLevelTotalSerial = best;
  reachTowerFloors(visit, best / levelsPerFloor);
}

}  // namespace

void controlTower(GameServer& server) {
  server.controls.add("tower.set", "PASSED BEST",
                      "sets the tower's climb and best level of the player who entered last",
                      [&server](const Controls::Arguments& a) { setTower(server, a); });
}

void serveTower(Visit& visit) {
  onToday<request::RequestClimbInfo>(visit, [](Visit& v, const auto& asked) {
    const Tower& tower = v.character->runs.tower;
    asked.reply(tower.passed, carriedList(tower.heroes), tower.hire.mercenary, tower.hire.state);
  });
  onToday<request::RequestClimbCombat>(visit, climb);
  onToday<request::SweepClimbLevel>(visit, sweep);
  visit.on<request::RequestClimbRanks>(ranks);
}

}  // namespace pelor::sandbox
