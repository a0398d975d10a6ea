#include "tools/sandbox/game/features/Mines.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

// Refusals. The client knows that a mine has been taken; the others change nothing that it shows.
/// The mine already has an occupier, or a thief.
constexpr int mineTaken = 2;
/// The player has not reached the mines yet.
constexpr int closed = 3;
/// No such mine in that area, or the player has no part in it that the request needs.
constexpr int noSuchMine = 4;
/// Not five different heroes of the player's, free and strong enough for the mine.
constexpr int badTeam = 5;
/// Five mines held, three steals under way, or the mine's steals or extensions used up.
constexpr int tooMany = 6;
/// Too little power or gold, or no steals left today.
constexpr int tooPoor = 7;
/// The steal would outlast the occupation, or the fight has been fought already.
constexpr int tooLate = 8;

constexpr int minesAction = 731;
constexpr int hour = 3600;
constexpr int occupationTime = 4 * hour;
constexpr int extensionTime = 2 * hour;
constexpr int mostExtensions = 2;
constexpr int stealTime = 1800;
constexpr int slaveryTime = hour;
constexpr int mostMines = 5;
constexpr int mostSteals = 3;
constexpr int stealsPerMine = 3;
constexpr int freeStealsPerDay = 5;
constexpr int stealItem = 265;
constexpr int stealPurchasePrice = 50;
constexpr int slaveBonusPercent = 10;
constexpr std::size_t teamSize = 5;
constexpr std::size_t minesPerPage = 5;
constexpr std::size_t longestLog = 30;
constexpr int goldArea = 3;
constexpr int extensionPower = 6;
constexpr int firstGoldExtension = 10;
constexpr int laterGoldExtension = 30;
/// The townsfolk at the veteran's mine: Jory, of level 3, robs it, and Tamsin serves it.
constexpr std::size_t youngest = 16;
constexpr std::size_t weak = 9;

using Mines = RecordList<MineralResDB>;

int areaOf(const MineralResDB& mine) {
  const auto row = SheetMineralInfoData::findByPK(mine.ID);
  return row ? row->MineralArea : 0;
}

/// What the mine yields in an hour: gold in the gold area, silver elsewhere.
int hourlyYield(const MineralResDB& mine) {
  const auto info = SheetMineralInfoData::findByPK(mine.ID);
  const auto type = info ? SheetMineralTypeData::findByPK(info->MineralType) : nullptr;
  if (!type) return 0;
  return info->MineralArea == goldArea ? type->GoldValue : type->MoneyValue;
}

bool isEmpty(const Ref<StealPlayerMineralInfoDB>& entry) {
  return !entry || entry->PlayerInfo->Id.isEmpty();
}

bool isHeldBy(const MineralResDB& mine, EntityId player) {
  return mine.State != 0 && mine.OccupationPlayer->PlayerInfo->Id == player;
}

Ref<StealPlayerMineralInfoDB> slaveOf(const MineralResDB& mine, EntityId player) {
  const auto found = std::ranges::find_if(mine.SlavePlayer, [&](const auto& slave) {
    return slave && slave->PlayerInfo->Id == player;
  });
  return found == mine.SlavePlayer.end() ? nullptr : *found;
}

bool isTownsfolk(World& world, EntityId id) {
  return std::ranges::none_of(
      world.characters, [&](const auto& entry) { return entry.second->player->entityId == id; });
}

Ref<PlayerIdDB> idOf(const Player& player) {
  const auto id = make<PlayerIdDB>();
  id->Id = player.entityId;
  id->Name = player.Name;
  id->Level = player.Level;
  id->RoleId = player.Sex;
  return id;
}

Ref<PlayerIdDB> idOf(const CityPlayerDB& folk) {
  const auto id = make<PlayerIdDB>();
  id->Id = folk.Id;
  id->Name = folk.Name;
  id->Level = folk.Level;
  id->RoleId = folk.RoleId;
  return id;
}

int powerOf(const RecordList<RoleSimpleDB>& team) {
  WireInt power;
  for (const auto& hero : team) addTo(power, hero->Level * 100 + hero->StarLevel * 150);
  return power.value();
}

RecordList<RoleSimpleDB> teamOf(const Character& character, const std::vector<int>& roleIds) {
  RecordList<RoleSimpleDB> team;
  for (const int roleId : roleIds) {
    for (const auto& hero : character.roles) {
      if (hero->RoleId != roleId) continue;
      const auto simple = team.emplace_back(make<RoleSimpleDB>());
      simple->RoleId = roleId;
      simple->Level = hero->Level;
      simple->Quality = hero->QualityLevel;
      simple->StarLevel = hero->StarLevel;
    }
  }
  return team;
}

/// The heroes that a townsperson of that level sends to the mines: the reserves, of a quarter of
/// the townsperson's level.
RecordList<RoleSimpleDB> townsfolkTeam(int level) {
  RecordList<RoleSimpleDB> team;
  for (const auto& role : opponentBand(std::max(level / 4, 1))) {
    const auto simple = team.emplace_back(make<RoleSimpleDB>());
    simple->RoleId = role->roleId;
    simple->Level = role->level;
    simple->Quality = role->QualityLevel;
    simple->StarLevel = role->StarLevel;
  }
  return team;
}

RecordList<CombatRoleDB> fightersOf(const RecordList<RoleSimpleDB>& team) {
  RecordList<CombatRoleDB> fighters;
  for (const auto& hero : team) {
    if (auto fighter = opponentRole(hero->RoleId, hero->Level)) fighters.push_back(fighter);
  }
  return fighters;
}

Ref<StealPlayerMineralInfoDB> raidBy(Ref<PlayerIdDB> who, RecordList<RoleSimpleDB> team,
                                     int endTime) {
  const auto raid = make<StealPlayerMineralInfoDB>();
  raid->PlayerInfo = std::move(who);
  raid->CombatPower = powerOf(team);
  raid->RoleInfo = std::move(team);
  raid->EndTime = endTime;
  return raid;
}

void occupy(MineralResDB& mine, Ref<PlayerIdDB> who, RecordList<RoleSimpleDB> team, int start) {
  mine.State = 1;
  mine.StealTimes = mine.StealRes = mine.GainRes = 0;
  mine.StealPlayer = make<StealPlayerMineralInfoDB>();
  mine.SlavePlayer.clear();
  auto& occupier = mine.OccupationPlayer = make<PlayerMineralInfoDB>();
  occupier->PlayerInfo = std::move(who);
  occupier->CombatPower = powerOf(team);
  occupier->RoleInfo = std::move(team);
  occupier->StartTime = start;
  occupier->EndTime = start + occupationTime;
}

void release(MineralResDB& mine) {
  mine.State = mine.StealTimes = mine.StealRes = mine.GainRes = 0;
  mine.StealPlayer = make<StealPlayerMineralInfoDB>();
  mine.SlavePlayer.clear();
  mine.OccupationPlayer = make<PlayerMineralInfoDB>();
}

/// What a whole occupation earns its occupier, with the slaves' help and less what was stolen.
int earnings(const MineralResDB& mine, int until) {
  const int hours = std::max((until - mine.OccupationPlayer->StartTime).value(), 0) / hour;
  const int slaves = static_cast<int>(mine.SlavePlayer.size());
  const std::int64_t earned =
      std::int64_t{hours} * hourlyYield(mine) * (100 + slaveBonusPercent * slaves) / 100;
  return static_cast<int>(std::clamp<std::int64_t>(earned - mine.StealRes.value(), 0, INT32_MAX));
}

/// Hands a player the silver or gold of a mine: told at once if it is the visiting player.
void credit(Visit& visit, EntityId player, const MineralResDB& mine, int amount) {
  if (amount <= 0) return;
  const bool inGold = areaOf(mine) == goldArea;
  if (visit.player().entityId == player)
    return inGold ? visit.addGold(amount) : visit.addMoney(amount);
  for (const auto& [key, character] : visit.world.characters) {
    Player& other = *character->player;
    if (other.entityId == player) addTo(inGold ? other.Gold : other.Money, amount);
  }
}

/// Ends what the clock has passed: steals (the thief takes half an hour's yield), slaveries, and
/// occupations, which townsfolk begin again at once.
bool follow(Visit& visit, MineralResDB& mine, int now) {
  bool changed = false;
  if (!isEmpty(mine.StealPlayer) && mine.StealPlayer->EndTime <= now) {
    const int stolen = hourlyYield(mine) / 2;
    addTo(mine.StealRes, stolen);
    credit(visit, mine.StealPlayer->PlayerInfo->Id, mine, stolen);
    mine.StealPlayer = make<StealPlayerMineralInfoDB>();
    changed = true;
  }
  changed |= std::erase_if(mine.SlavePlayer,
                           [&](const auto& slave) { return !slave || slave->EndTime <= now; }) > 0;
  if (mine.State == 0 || mine.OccupationPlayer->EndTime > now) return changed;
  const auto occupier = mine.OccupationPlayer;
  if (isTownsfolk(visit.world, occupier->PlayerInfo->Id)) {
    while (occupier->EndTime <= now) {
      occupier->StartTime = occupier->EndTime;
      occupier->EndTime += occupationTime;
    }
    mine.StealTimes = mine.StealRes = 0;
    return true;
  }
  credit(visit, occupier->PlayerInfo->Id, mine, earnings(mine, occupier->EndTime));
  release(mine);
  return true;
}

void lay(MineField& field, int serverId, int now) {
  const auto townsfolk = cityPlayers(serverId);
  int placed = 0;
  for (const auto row : SheetMineralInfoData::getDatas()) {
    const auto mine = field.mines.emplace_back(make<MineralResDB>());
    mine->ID = row->ID;
    // Every other mine has a townsperson at it; every fourth of those is being robbed.
    if (placed++ % 2 != 0 || townsfolk.empty()) continue;
    const auto& folk = *townsfolk[(placed / 2) % townsfolk.size()];
    occupy(*mine, idOf(folk), townsfolkTeam(folk.Level), now - placed * 11 * 60);
    if (placed % 4 != 1) continue;
    const auto& thief = *townsfolk[(placed / 2 + 7) % townsfolk.size()];
    mine->StealPlayer = raidBy(idOf(thief), townsfolkTeam(thief.Level), now + stealTime - 600);
    mine->StealTimes = 1;
  }
}

MineField& fieldOf(World& world, int serverId) {
  const auto [field, made] = world.mineFields.try_emplace(serverId);
  if (made) lay(field->second, serverId, world.now());
  return field->second;
}

/// At the first request of a day, the extensions of all mines and the player's steals and
/// purchases count from none again.
void followDay(Visit& visit, MineField& field) {
  const int day = today(visit.world);
  if (field.day != day) {
    field.day = day;
    for (const auto& mine : field.mines) mine->OccupationPlayer->DelayTime = 0;
  }
  int& playerDay = field.playerDays[visit.player().entityId.value()];
  if (playerDay == day) return;
  const bool known = playerDay != 0;
  playerDay = day;
  visit.player().MineralStealTimes = visit.player().MineralBuyTimes = 0;
  if (known) visit.push().ClearMineralExtendedTimes();
}

Ref<MineralResDB> findMine(MineField& field, int id) {
  const auto found = std::ranges::find(field.mines, id, &MineralResDB::ID);
  return found == field.mines.end() ? nullptr : *found;
}

Mines minesOfArea(MineField& field, int area) {
  Mines found;
  for (const auto& mine : field.mines) {
    if (areaOf(*mine) == area) found.push_back(mine);
  }
  return found;
}

Mines pageOf(const Mines& area, std::size_t page) {
  Mines found;
  for (std::size_t i = page * minesPerPage; i < area.size() && i < (page + 1) * minesPerPage; ++i)
    found.push_back(area[i]);
  return found;
}

Mines heldBy(MineField& field, EntityId player) {
  Mines found;
  for (const auto& mine : field.mines) {
    if (isHeldBy(*mine, player)) found.push_back(mine);
  }
  return found;
}

/// The mines where the player steals or serves.
Mines raidedBy(MineField& field, EntityId player) {
  Mines found;
  for (const auto& mine : field.mines) {
    if (mine->StealPlayer->PlayerInfo->Id == player || slaveOf(*mine, player))
      found.push_back(mine);
  }
  return found;
}

int stealsUnderWay(MineField& field, EntityId player) {
  return static_cast<int>(std::ranges::count_if(
      field.mines, [&](const auto& mine) { return mine->StealPlayer->PlayerInfo->Id == player; }));
}

/// The heroes that the player has at mines, but for those of one team.
std::vector<int> engagedHeroes(MineField& field, EntityId player,
                               const RecordList<RoleSimpleDB>* except = nullptr) {
  std::vector<int> heroes;
  const auto add = [&](const RecordList<RoleSimpleDB>& team) {
    if (&team == except) return;
    for (const auto& hero : team) heroes.push_back(hero->RoleId);
  };
  for (const auto& mine : field.mines) {
    if (isHeldBy(*mine, player)) add(mine->OccupationPlayer->RoleInfo);
    if (mine->StealPlayer->PlayerInfo->Id == player) add(mine->StealPlayer->RoleInfo);
    if (const auto slave = slaveOf(*mine, player)) add(slave->RoleInfo);
  }
  return heroes;
}

/// Five different heroes that the player owns, none busy at another mine nor below the mine's
/// level.
bool isFitTeam(Visit& visit, MineField& field, const MineralResDB& mine,
               const std::vector<int>& roleIds, const RecordList<RoleSimpleDB>* ownTeam = nullptr) {
  const auto heroes = ownedLineUp(visit, roleIds);
  if (!heroes || heroes->size() != teamSize) return false;
  const auto busy = engagedHeroes(field, visit.player().entityId, ownTeam);
  const auto row = SheetMineralInfoData::findByPK(mine.ID);
  const int lowest = row ? row->LimitRoleLevel : 0;
  return std::ranges::all_of(teamOf(*visit.character, *heroes), [&](const auto& hero) {
    return hero->Level >= lowest && std::ranges::count(busy, hero->RoleId) == 0;
  });
}

/// Takes the power (or, in the gold area, the gold) of an attack on the mine. False if the player
/// lacks it.
bool payAttack(Visit& visit, const MineralResDB& mine) {
  const auto info = SheetMineralInfoData::findByPK(mine.ID);
  const auto type = info ? SheetMineralTypeData::findByPK(info->MineralType) : nullptr;
  if (!type) return true;
  if (info->MineralArea == goldArea) {
    if (visit.player().Gold < type->CostGold) return false;
    visit.addGold(-type->CostGold);
  } else {
    if (visit.player().Power < type->CostPower) return false;
    visit.addPower(-type->CostPower);
  }
  return true;
}

void record(MineField& field, const PlayerIdDB& attacker, const PlayerIdDB& defender, int mineId,
            int time) {
  const auto line = field.log.emplace_back(make<MineralMessageDB>());
  line->AtkTime = time;
  line->AtkName = attacker.Name;
  line->AtkId = attacker.Id;
  line->DefName = defender.Name;
  line->DefId = defender.Id;
  line->ID = mineId;
  if (field.log.size() > longestLog) field.log.erase(field.log.begin());
}

/// The next time at which something of the player's at the mines ends, or 0.
int nextEnd(const MineField& field, EntityId player) {
  int next = 0;
  const auto consider = [&](int time) { next = next == 0 ? time : std::min(next, time); };
  for (const auto& mine : field.mines) {
    const bool held = isHeldBy(*mine, player);
    if (held) consider(mine->OccupationPlayer->EndTime);
    if (!isEmpty(mine->StealPlayer) && (held || mine->StealPlayer->PlayerInfo->Id == player))
      consider(mine->StealPlayer->EndTime);
    for (const auto& slave : mine->SlavePlayer) {
      if (held || slave->PlayerInfo->Id == player) consider(slave->EndTime);
    }
  }
  return next;
}

void wake(Visit& visit, int time);

/// Sets the next wake of the client, which overtakes any earlier one.
void watch(Visit& visit, MineField& field) {
  const EntityId self = visit.player().entityId;
  const int next = nextEnd(field, self);
  if (next == 0) return void(field.wakes.erase(self.value()));
  field.wakes[self.value()] = next;
  visit.world.timetable.at(std::int64_t{next} * 1000,
                           {&visit, [&visit, next] { wake(visit, next); }});
}

void wake(Visit& visit, int time) {
  MineField& field = fieldOf(visit.world, visit.serverId);
  const EntityId self = visit.player().entityId;
  const auto due = field.wakes.find(self.value());
  if (due == field.wakes.end() || due->second != time) return;
  mineField(visit);
  visit.push().UpdateSelfMineralInfo(heldBy(field, self), raidedBy(field, self));
  watch(visit, field);
}

/// Tells the client of a mine that has changed, and of the player's lists when they have; and
/// when it will next hear of them.
void tell(Visit& visit, MineField& field, const Ref<MineralResDB>& mine, bool ownLists = true) {
  visit.push().UpdateMineralInfo(mine);
  const EntityId self = visit.player().entityId;
  if (ownLists) visit.push().UpdateSelfMineralInfo(heldBy(field, self), raidedBy(field, self));
  watch(visit, field);
}

bool isOpen(Visit& visit) {
  return isFeatureOpen(visit, minesAction);
}

// Requests.

void ownMines(Visit& visit, const request::GetSelfMineralInfo& asked) {
  if (!isOpen(visit)) return asked.reply(closed, {}, {});
  MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  asked.reply(0, heldBy(field, self), raidedBy(field, self));
}

void page(Visit& visit, const request::GetMineralInfoByIndex& asked) {
  if (!isOpen(visit)) return asked.reply(closed, {});
  const Mines area = minesOfArea(mineField(visit), asked.type);
  if (asked.page < 0 || static_cast<std::size_t>(asked.page) * minesPerPage >= area.size())
    return asked.reply(noSuchMine, {});
  asked.reply(0, pageOf(area, asked.page));
}

/// Finds a free mine in the area, or else one that the player may steal from.
void search(Visit& visit, const request::SearchMineral& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0, 0, {});
  const Mines area = minesOfArea(mineField(visit), asked.type);
  if (area.empty()) return asked.reply(noSuchMine, 0, 0, {});
  const int now = visit.world.now();
  const EntityId self = visit.player().entityId;
  auto found = std::ranges::find_if(area, [](const auto& mine) { return mine->State == 0; });
  if (found == area.end()) {
    found = std::ranges::find_if(area, [&](const auto& mine) {
      return !isHeldBy(*mine, self) && isEmpty(mine->StealPlayer) &&
             mine->StealTimes < stealsPerMine && mine->OccupationPlayer->EndTime - now >= stealTime;
    });
  }
  if (found == area.end()) return asked.reply(0, 0, 0, {});
  const auto page = static_cast<std::size_t>(found - area.begin()) / minesPerPage;
  asked.reply(0, (*found)->ID, static_cast<int>(page), pageOf(area, page));
}

/// What refuses the player a mine of that area to attack or take, or 0.
int refusalToTake(Visit& visit, MineField& field, const Ref<MineralResDB>& mine, int area,
                  const std::vector<int>& roleIds) {
  if (!isOpen(visit)) return closed;
  if (!mine || areaOf(*mine) != area) return noSuchMine;
  const EntityId self = visit.player().entityId;
  if (isHeldBy(*mine, self)) return noSuchMine;
  if (std::ssize(heldBy(field, self)) >= mostMines) return tooMany;
  if (!isFitTeam(visit, field, *mine, roleIds)) return badTeam;
  return 0;
}

void takeFreeMine(Visit& visit, const request::OccupyMineral& asked) {
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (mine && mine->State != 0 && !isHeldBy(*mine, visit.player().entityId))
    return asked.reply(mineTaken, {});
  if (const int refusal = refusalToTake(visit, field, mine, asked.type, asked.roleCfg))
    return asked.reply(refusal, {});
  if (!payAttack(visit, *mine)) return asked.reply(tooPoor, {});
  occupy(*mine, idOf(visit.player()), teamOf(*visit.character, asked.roleCfg), visit.world.now());
  asked.reply(0, heldBy(field, visit.player().entityId));
  tell(visit, field, mine, false);
}

/// The defender's side of the mine fight under way, by the mine's id in the fight's level.
Ref<MineralResDB> foughtMine(Visit& visit, const Fight& fight) {
  return findMine(mineField(visit), fight.levelId);
}

int winMine(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  if (!mine) return 0;
  const auto defender = mine->OccupationPlayer->PlayerInfo;
  record(field, *idOf(visit.player()), *defender, mine->ID, visit.world.now());
  if (mine->State != 0 && std::ssize(heldBy(field, visit.player().entityId)) < mostMines) {
    occupy(*mine, idOf(visit.player()), teamOf(*visit.character, fight.heroes), visit.world.now());
  }
  tell(visit, field, mine);
  return 0;
}

int loseMineFight(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  if (const auto mine = foughtMine(visit, fight)) {
    record(field, *idOf(visit.player()), *mine->OccupationPlayer->PlayerInfo, mine->ID,
           visit.world.now());
  }
  return 0;
}

/// A seeded mine fight; the mine's id stands in the fight's level.
Fight& beginMineFight(Visit& visit, const MineralResDB& mine, std::vector<int> heroes,
                      const RecordList<RoleSimpleDB>& defenders) {
  Fight& fight = beginSeeded(visit, Enums::SceneType_Mineral, Enums::CombatType_Mineral,
                             std::move(heroes), fightersOf(defenders));
  fight.levelId = mine.ID;
  return fight;
}

template <class Request>
void replyFight(const Request& asked, const Fight& fight) {
  asked.reply(0, fight.seeded->randomSeed, fight.seeded->attackRoles, fight.seeded->defendRoles);
}

void attack(Visit& visit, const request::RequestOccupyMineralCombat& asked) {
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (const int refusal = refusalToTake(visit, field, mine, asked.type, asked.roleCfg))
    return asked.reply(refusal, 0, {}, {});
  if (mine->State == 0) return asked.reply(noSuchMine, 0, {}, {});
  if (!payAttack(visit, *mine)) return asked.reply(tooPoor, 0, {}, {});
  Fight& fight = beginMineFight(visit, *mine, *ownedLineUp(visit, asked.roleCfg),
                                mine->OccupationPlayer->RoleInfo);
  fight.onWin = winMine;
  fight.onLoss = loseMineFight;
  replyFight(asked, fight);
}

int catchThief(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  if (!mine || isEmpty(mine->StealPlayer)) return 0;
  record(field, *idOf(visit.player()), *mine->StealPlayer->PlayerInfo, mine->ID, visit.world.now());
  const auto slave = std::exchange(mine->StealPlayer, make<StealPlayerMineralInfoDB>());
  slave->Symbol = false;
  slave->EndTime = visit.world.now() + slaveryTime;
  mine->SlavePlayer.push_back(slave);
  tell(visit, field, mine);
  return 0;
}

int missThief(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  if (!mine || isEmpty(mine->StealPlayer)) return 0;
  record(field, *idOf(visit.player()), *mine->StealPlayer->PlayerInfo, mine->ID, visit.world.now());
  mine->StealPlayer->Symbol = true;
  tell(visit, field, mine);
  return 0;
}

/// The occupier fights the thief at the mine, once for each steal.
void fightThief(Visit& visit, const request::RequestBlockMineralCombat& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0, {}, {});
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || !isHeldBy(*mine, visit.player().entityId) || isEmpty(mine->StealPlayer))
    return asked.reply(noSuchMine, 0, {}, {});
  if (mine->StealPlayer->Symbol) return asked.reply(tooLate, 0, {}, {});
  if (!isFitTeam(visit, field, *mine, asked.roleCfg, &mine->OccupationPlayer->RoleInfo))
    return asked.reply(badTeam, 0, {}, {});
  Fight& fight =
      beginMineFight(visit, *mine, *ownedLineUp(visit, asked.roleCfg), mine->StealPlayer->RoleInfo);
  fight.onWin = catchThief;
  fight.onLoss = missThief;
  replyFight(asked, fight);
}

int breakFree(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  const auto slave = mine ? slaveOf(*mine, visit.player().entityId) : nullptr;
  if (!slave) return 0;
  record(field, *idOf(visit.player()), *mine->OccupationPlayer->PlayerInfo, mine->ID,
         visit.world.now());
  std::erase(mine->SlavePlayer, slave);
  tell(visit, field, mine);
  return 0;
}

int stayHeld(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  MineField& field = mineField(visit);
  const auto mine = foughtMine(visit, fight);
  const auto slave = mine ? slaveOf(*mine, visit.player().entityId) : nullptr;
  if (!slave) return 0;
  record(field, *idOf(visit.player()), *mine->OccupationPlayer->PlayerInfo, mine->ID,
         visit.world.now());
  slave->Symbol = true;
  tell(visit, field, mine);
  return 0;
}

/// A team held at a mine rises once against its occupier.
void revolt(Visit& visit, const request::RequestRevoltMineralCombat& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0, {}, {});
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  const auto slave = mine ? slaveOf(*mine, visit.player().entityId) : nullptr;
  if (!slave || mine->State == 0) return asked.reply(noSuchMine, 0, {}, {});
  if (slave->Symbol) return asked.reply(tooLate, 0, {}, {});
  std::vector<int> heroes;
  for (const auto& hero : slave->RoleInfo) heroes.push_back(hero->RoleId);
  Fight& fight = beginMineFight(visit, *mine, std::move(heroes), mine->OccupationPlayer->RoleInfo);
  fight.onWin = breakFree;
  fight.onLoss = stayHeld;
  replyFight(asked, fight);
}

/// Two hours more, twice a day at most: power in the silver areas, gold in the gold area.
void extend(Visit& visit, const request::ExtendedOccupy& asked) {
  if (!isOpen(visit)) return asked.reply(closed, 0);
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || !isHeldBy(*mine, visit.player().entityId)) return asked.reply(noSuchMine, 0);
  PlayerMineralInfoDB& occupation = *mine->OccupationPlayer;
  if (occupation.DelayTime >= mostExtensions) return asked.reply(tooMany, 0);
  Player& player = visit.player();
  if (areaOf(*mine) == goldArea) {
    const int price = occupation.DelayTime == 0 ? firstGoldExtension : laterGoldExtension;
    if (player.Gold < price) return asked.reply(tooPoor, 0);
    visit.addGold(-price);
  } else {
    if (player.Power < extensionPower) return asked.reply(tooPoor, 0);
    visit.addPower(-extensionPower);
  }
  ++occupation.DelayTime;
  occupation.EndTime += extensionTime;
  asked.reply(0, occupation.EndTime);
  tell(visit, field, mine, false);
}

/// The player leaves a mine with what its full hours have earned; thief and slaves go too.
void giveUp(Visit& visit, const request::CancelOccupyMineral& asked) {
  if (!isOpen(visit)) return asked.reply(closed);
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || !isHeldBy(*mine, visit.player().entityId)) return asked.reply(noSuchMine);
  credit(visit, visit.player().entityId, *mine, earnings(*mine, visit.world.now()));
  release(*mine);
  asked.reply(0);
  tell(visit, field, mine, false);
}

/// A steal of half an hour: five a day, and more with the steal item; three at once, three on
/// each mine, none from a mine that has a thief or too little time left.
void steal(Visit& visit, const request::CreateMinarelTeam& asked) {
  if (!isOpen(visit)) return asked.reply(closed, {});
  MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || mine->State == 0 || isHeldBy(*mine, self)) return asked.reply(noSuchMine, {});
  if (!isEmpty(mine->StealPlayer)) return asked.reply(mineTaken, {});
  if (mine->OccupationPlayer->EndTime - visit.world.now() < stealTime)
    return asked.reply(tooLate, {});
  if (stealsUnderWay(field, self) >= mostSteals || mine->StealTimes >= stealsPerMine)
    return asked.reply(tooMany, {});
  Player& player = visit.player();
  if (player.MineralStealTimes >= freeStealsPerDay && visit.countOf(stealItem) <= 0)
    return asked.reply(tooPoor, {});
  if (!isFitTeam(visit, field, *mine, asked.roles)) return asked.reply(badTeam, {});
  if (player.MineralStealTimes < freeStealsPerDay) {
    ++player.MineralStealTimes;
  } else {
    visit.addItem(stealItem, -1);
  }
  mine->StealPlayer =
      raidBy(idOf(player), teamOf(*visit.character, *ownedLineUp(visit, asked.roles)),
             visit.world.now() + stealTime);
  ++mine->StealTimes;
  asked.reply(0, raidedBy(field, self));
  tell(visit, field, mine, false);
}

void recall(Visit& visit, const request::CancelStealMineral& asked) {
  MineField& field = mineField(visit);
  const auto mine = findMine(field, asked.mineralId);
  if (!mine || mine->StealPlayer->PlayerInfo->Id != visit.player().entityId)
    return asked.reply(noSuchMine);
  mine->StealPlayer = make<StealPlayerMineralInfoDB>();
  asked.reply(0);
  tell(visit, field, mine);
}

/// Five more steals today, for gold, as often a day as the VIP level allows.
void buySteals(Visit& visit, const request::BuyMinarelStealTimes& asked) {
  if (!isOpen(visit)) return asked.reply(closed);
  mineField(visit);
  Player& player = visit.player();
  const auto vip = SheetVipLevelData::findByPK(player.VipLevel);
  if (!vip || player.MineralBuyTimes >= vip->MineralTimes) return asked.reply(tooMany);
  if (player.Gold < stealPurchasePrice) return asked.reply(tooPoor);
  visit.addGold(-stealPurchasePrice);
  ++player.MineralBuyTimes;
  player.MineralStealTimes = 0;
  asked.reply(0);
}

/// The fights that the player fought or suffered, newest first.
void fightLog(Visit& visit, const request::RequestMineralMessage& asked) {
  if (!isOpen(visit)) return asked.reply(closed, {});
  const MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  RecordList<MineralMessageDB> lines;
  for (auto line = field.log.rbegin(); line != field.log.rend(); ++line) {
    if ((*line)->AtkId == self || (*line)->DefId == self) lines.push_back(*line);
  }
  asked.reply(0, lines);
}

Ref<CityPlayerDB> someTownsperson(Visit& visit, int turn) {
  const auto townsfolk = cityPlayers(visit.serverId);
  return townsfolk.empty() ? nullptr : townsfolk[static_cast<std::size_t>(turn) % townsfolk.size()];
}

}  // namespace

MineField& mineField(Visit& visit) {
  MineField& field = fieldOf(visit.world, visit.serverId);
  const int now = visit.world.now();
  for (const auto& mine : field.mines) {
    if (follow(visit, *mine, now)) visit.push().UpdateMineralInfo(mine);
  }
  followDay(visit, field);
  return field;
}

void watchMines(Visit& visit) {
  if (!isOpen(visit)) return;
  watch(visit, mineField(visit));
  // A new day counts the extensions from none, and says so.
  atMidnights(visit, [&visit] { mineField(visit); });
}

void startVeteranMines(World& world, int serverId, Character& veteran) {
  MineField& field = fieldOf(world, serverId);
  const auto townsfolk = cityPlayers(serverId);
  const auto free =
      std::ranges::find_if(field.mines, [](const auto& mine) { return mine->State == 0; });
  if (free == field.mines.end() || townsfolk.size() <= youngest) return;
  const auto& mine = *free;
  const int now = world.now();
  std::vector<int> team;
  for (const auto& hero : veteran.roles) {
    if (team.size() < teamSize) team.push_back(hero->RoleId);
  }
  const auto self = idOf(*veteran.player);
  occupy(*mine, self, teamOf(veteran, team), now - hour);
  const auto& thief = *townsfolk[youngest];
  mine->StealPlayer = raidBy(idOf(thief), townsfolkTeam(thief.Level), now + stealTime - 300);
  mine->StealTimes = 1;
  const auto& slave = *townsfolk[weak];
  mine->SlavePlayer.push_back(
      raidBy(idOf(slave), townsfolkTeam(slave.Level), now + slaveryTime / 2));
  // Its history: it took the mine from one townsperson, and the other lost trying to take it back.
  record(field, *self, *idOf(*townsfolk[0]), mine->ID, now - hour - 60);
  record(field, *idOf(*townsfolk[0]), *self, mine->ID, now - hour / 2);
}

bool townsfolkSteal(Visit& visit) {
  MineField& field = mineField(visit);
  const int now = visit.world.now();
  for (const auto& mine : heldBy(field, visit.player().entityId)) {
    if (!isEmpty(mine->StealPlayer) || mine->OccupationPlayer->EndTime - now < stealTime) continue;
    const auto thief = someTownsperson(visit, mine->ID);
    if (!thief) return false;
    mine->StealPlayer = raidBy(idOf(*thief), townsfolkTeam(thief->Level), now + stealTime);
    ++mine->StealTimes;
    tell(visit, field, mine);
    return true;
  }
  return false;
}

bool townsfolkCatchThief(Visit& visit) {
  MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  for (const auto& mine : field.mines) {
    if (mine->StealPlayer->PlayerInfo->Id != self) continue;
    record(field, *mine->OccupationPlayer->PlayerInfo, *mine->StealPlayer->PlayerInfo, mine->ID,
           visit.world.now());
    const auto slave = std::exchange(mine->StealPlayer, make<StealPlayerMineralInfoDB>());
    slave->EndTime = visit.world.now() + slaveryTime;
    mine->SlavePlayer.push_back(slave);
    tell(visit, field, mine);
    return true;
  }
  return false;
}

bool townsfolkRevolt(Visit& visit) {
  MineField& field = mineField(visit);
  for (const auto& mine : heldBy(field, visit.player().entityId)) {
    if (mine->SlavePlayer.empty()) continue;
    const auto slave = mine->SlavePlayer.front();
    record(field, *slave->PlayerInfo, *mine->OccupationPlayer->PlayerInfo, mine->ID,
           visit.world.now());
    mine->SlavePlayer.erase(mine->SlavePlayer.begin());
    tell(visit, field, mine);
    return true;
  }
  return false;
}

bool townsfolkTakeMine(Visit& visit) {
  MineField& field = mineField(visit);
  const auto held = heldBy(field, visit.player().entityId);
  if (held.empty()) return false;
  const auto& mine = held.front();
  const auto taker = someTownsperson(visit, mine->ID + 3);
  if (!taker) return false;
  record(field, *idOf(*taker), *mine->OccupationPlayer->PlayerInfo, mine->ID, visit.world.now());
  credit(visit, visit.player().entityId, *mine, earnings(*mine, visit.world.now()));
  occupy(*mine, idOf(*taker), townsfolkTeam(taker->Level), visit.world.now());
  tell(visit, field, mine);
  return true;
}

void controlMines(GameServer& server) {
  const auto add = [&server](const char* name, const char* what, bool (*action)(Visit&)) {
    server.controls.add(name, "", what, [&server, name, action](const Controls::Arguments&) {
      if (!action(enteredLast(server))) throw Error("{} finds nothing to do", name);
    });
  };
  add("mines.steal", "a townsperson steals from the first mine of the player who entered last",
      townsfolkSteal);
  add("mines.catch", "the occupier catches the thief of the player who entered last",
      townsfolkCatchThief);
  add("mines.revolt", "a slave rises at a mine of the player who entered last", townsfolkRevolt);
  add("mines.take", "a townsperson takes the first mine of the player who entered last",
      townsfolkTakeMine);
}

void serveMines(Visit& visit) {
  visit.on<request::GetSelfMineralInfo>(ownMines);
  visit.on<request::GetMineralInfoByIndex>(page);
  visit.on<request::SearchMineral>(search);
  visit.on<request::OccupyMineral>(takeFreeMine);
  visit.on<request::RequestOccupyMineralCombat>(attack);
  visit.on<request::RequestBlockMineralCombat>(fightThief);
  visit.on<request::RequestRevoltMineralCombat>(revolt);
  visit.on<request::ExtendedOccupy>(extend);
  visit.on<request::CancelOccupyMineral>(giveUp);
  visit.on<request::CreateMinarelTeam>(steal);
  visit.on<request::CancelStealMineral>(recall);
  visit.on<request::BuyMinarelStealTimes>(buySteals);
  visit.on<request::RequestMineralMessage>(fightLog);
  visit.on<request::LeaveMinarel>([](Visit&, const auto& leaving) { leaving.reply(0); });
}

}  // namespace pelor::sandbox
