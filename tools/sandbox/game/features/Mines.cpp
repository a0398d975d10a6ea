#include "tools/sandbox/game/features/Mines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/CombinedName.h"
#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/MinesField.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox::mines {
namespace {

constexpr int minesAction = 731;
constexpr int occupationTime = 4 * hour;
constexpr std::size_t teamSize = 5;
constexpr std::size_t longestLog = 30;

/// The rows of the prompt sheet that tell a player how a raid or a hold went.
namespace prompts {
/// {0} the occupier.
constexpr int caught = 9501;
constexpr int heldOff = 9502;
constexpr int servedOut = 9526;
constexpr int freedEarly = 9527;
/// {0} the occupier, {1} the silver or the gold.
constexpr int broughtSilver = 9503;
constexpr int broughtGold = 9504;
}  // namespace prompts

bool isTownsfolk(World& world, EntityId id) {
  return std::ranges::none_of(
      world.characters, [&](const auto& entry) { return entry.second->player->entityId == id; });
}

}  // namespace

int areaOf(const MineralResDB& mine) {
  const auto row = SheetMineralInfoData::findByPK(mine.ID);
  return row ? row->MineralArea : 0;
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

MineTeam teamOf(const Character& character, const std::vector<int>& roleIds) {
  MineTeam team;
  WireInt power;
  for (const int roleId : roleIds) {
    for (const auto& hero : character.roles) {
      if (hero->RoleId != roleId) continue;
      const auto simple = team.heroes.emplace_back(make<RoleSimpleDB>());
      simple->RoleId = roleId;
      simple->Level = hero->Level;
      simple->Quality = hero->QualityLevel;
      simple->StarLevel = hero->StarLevel;
      addTo(power, combatScore(hero, character));
    }
  }
  team.power = power.value();
  return team;
}

Ref<CityPlayerDB> townspersonFor(const RecordList<CityPlayerDB>& townsfolk, std::size_t turn,
                                 const MineralResDB& mine) {
  if (townsfolk.empty()) return nullptr;
  // A player's heroes rise no higher than the player's level allows, so a townsperson whose heroes
  // can't reach the mine's level leaves it to the next.
  const auto row = SheetMineralInfoData::findByPK(mine.ID);
  const int asked = row ? row->LimitRoleLevel : 0;
  for (std::size_t i = 0; i < townsfolk.size(); ++i) {
    const auto& folk = townsfolk[(turn + i) % townsfolk.size()];
    const auto levels = SheetRoleLevelData::findByPK(folk->Level);
    if ((levels ? levels->PartnerLevel : folk->Level.value()) >= asked) return folk;
  }
  return townsfolk[turn % townsfolk.size()];
}

// The mines' rules say what level each mine asks of its heroes, and a hero below it is left out of
// the player's line-up: a townsperson's band at the mine, which the holder's heroes show, is of
// that level at least.
MineTeam townsfolkTeam(int level, const MineralResDB& mine) {
  MineTeam team;
  WireInt power;
  const auto row = SheetMineralInfoData::findByPK(mine.ID);
  const int lowest = row ? row->LimitRoleLevel : 0;
  for (const auto& role : opponentBand(std::max({level / 3, lowest, 1}))) {
    const auto simple = team.heroes.emplace_back(make<RoleSimpleDB>());
    simple->RoleId = role->roleId;
    simple->Level = role->level;
    simple->Quality = role->QualityLevel;
    simple->StarLevel = role->StarLevel;
    addTo(power, combatScore(*role));
  }
  team.power = power.value();
  return team;
}

Ref<StealPlayerMineralInfoDB> raidBy(Ref<PlayerIdDB> who, MineTeam team, int endTime) {
  const auto raid = make<StealPlayerMineralInfoDB>();
  raid->PlayerInfo = std::move(who);
  raid->CombatPower = team.power;
  raid->RoleInfo = std::move(team.heroes);
  raid->EndTime = endTime;
  return raid;
}

void occupy(MineralResDB& mine, Ref<PlayerIdDB> who, MineTeam team, int start) {
  mine.State = 1;
  mine.StealTimes = mine.StealRes = mine.GainRes = 0;
  mine.StealPlayer = make<StealPlayerMineralInfoDB>();
  mine.SlavePlayer.clear();
  auto& occupier = mine.OccupationPlayer = make<PlayerMineralInfoDB>();
  occupier->PlayerInfo = std::move(who);
  occupier->CombatPower = team.power;
  occupier->RoleInfo = std::move(team.heroes);
  occupier->StartTime = start;
  occupier->EndTime = start + occupationTime;
}

void release(MineralResDB& mine) {
  mine.State = mine.StealTimes = mine.StealRes = mine.GainRes = 0;
  mine.StealPlayer = make<StealPlayerMineralInfoDB>();
  mine.SlavePlayer.clear();
  mine.OccupationPlayer = make<PlayerMineralInfoDB>();
}

namespace {

/// Whether a townsperson holds the mine and a player robs it, and their fight is still to come.
bool isDefenceDue(World& world, const MineralResDB& mine) {
  const auto& raid = mine.StealPlayer;
  return mine.State != 0 && !isEmpty(raid) && !raid->Symbol &&
         isTownsfolk(world, mine.OccupationPlayer->PlayerInfo->Id) &&
         !isTownsfolk(world, raid->PlayerInfo->Id);
}

/// The holder's name as the mines window shows it, with the server's prefix.
std::string shownName(const PlayerIdDB& player) {
  return CombinedName::getPlayerName(player.Id, player.Name);
}

}  // namespace

void holdRaid(Visit& visit, MineField& field, MineralResDB& mine, int at) {
  if (isEmpty(mine.StealPlayer)) return;
  const auto slave = std::exchange(mine.StealPlayer, make<StealPlayerMineralInfoDB>());
  slave->Symbol = false;
  slave->EndTime = at + slaveryTime;
  mine.SlavePlayer.push_back(slave);
  tellPlayer(visit, field, slave->PlayerInfo->Id, prompts::caught,
             {shownName(*mine.OccupationPlayer->PlayerInfo)}, at);
}

namespace {
void watch(Visit& visit, MineField& field);
}  // namespace

void freeHeldBands(Visit& visit, MineField& field, MineralResDB& mine, int at) {
  if (mine.State == 0) return;
  const std::string holder = shownName(*mine.OccupationPlayer->PlayerInfo);
  const auto held = mine.SlavePlayer;
  for (const auto& slave : held) {
    if (!slave || slave->EndTime <= at) continue;
    const EntityId owner = slave->PlayerInfo->Id;
    std::erase(mine.SlavePlayer, slave);
    tellPlayer(visit, field, owner, prompts::freedEarly, {holder}, at);
    // The owner's lists hold the band no longer, nor its heroes busy, from now on: its client
    // would hear so only at the end of the hour that the band was to serve.
    if (Visit* client = connectedVisitOf(visit, owner)) {
      client->push().UpdateSelfMineralInfo(heldBy(field, owner), raidedBy(field, owner));
      watch(*client, field);
    }
  }
}

namespace {

/// When the townsperson fights the band: halfway through the raid.
int defenceTime(const MineralResDB& mine) {
  return mine.StealPlayer->EndTime - stealTime / 2;
}

/// Halfway through a player's raid, the townsperson who holds the mine fights the band, as an
/// occupier may: the stronger team wins, the band on a tie. A band that is caught serves at the
/// mine for an hour, and may rise; one that holds the townsperson off robs on to the raid's end.
/// The fight goes into the log, and the player hears how it went.
bool defend(Visit& visit, MineField& field, MineralResDB& mine, int now) {
  if (!isDefenceDue(visit.world, mine) || defenceTime(mine) > now) return false;
  const int at = defenceTime(mine);
  const auto& holder = *mine.OccupationPlayer;
  const auto& raid = mine.StealPlayer;
  record(field, *holder.PlayerInfo, *raid->PlayerInfo, mine.ID, at);
  if (holder.CombatPower > raid->CombatPower) {
    holdRaid(visit, field, mine, at);
    return true;
  }
  tellPlayer(visit, field, raid->PlayerInfo->Id, prompts::heldOff, {shownName(*holder.PlayerInfo)},
             at);
  raid->Symbol = true;
  return true;
}

/// When a townsperson's band held at a player's mine rises: halfway through its hour.
int risingTime(const StealPlayerMineralInfoDB& slave) {
  return slave.EndTime - slaveryTime / 2;
}

/// Whether a townsperson's band held at a player's mine is still to rise, while the claim runs.
bool isRisingDue(World& world, const MineralResDB& mine, const StealPlayerMineralInfoDB& slave) {
  return mine.State != 0 && !slave.Symbol &&
         !isTownsfolk(world, mine.OccupationPlayer->PlayerInfo->Id) &&
         isTownsfolk(world, slave.PlayerInfo->Id) &&
         risingTime(slave) < mine.OccupationPlayer->EndTime;
}

/// Halfway through its hour, a townsperson's band held at a player's mine rises once, as a held
/// band may: the stronger team wins, the holder on a tie. A band that wins goes free, and what it
/// served is kept for the holder; one that loses serves out its hour. The fight goes into the log.
bool rise(World& world, MineField& field, MineralResDB& mine, int now) {
  bool changed = false;
  const auto held = mine.SlavePlayer;
  for (const auto& slave : held) {
    if (!slave || !isRisingDue(world, mine, *slave) || risingTime(*slave) > now) continue;
    const int at = risingTime(*slave);
    const auto& holder = *mine.OccupationPlayer;
    record(field, *slave->PlayerInfo, *holder.PlayerInfo, mine.ID, at);
    if (slave->CombatPower > holder.CombatPower) {
      dismiss(mine, slave, at);
    } else {
      slave->Symbol = true;
    }
    changed = true;
  }
  return changed;
}

}  // namespace

void endRaid(Visit& visit, MineField& field, MineralResDB& mine, int at) {
  if (isEmpty(mine.StealPlayer)) return;
  const auto raid = std::exchange(mine.StealPlayer, make<StealPlayerMineralInfoDB>());
  const int ran = std::clamp((at - (raid->EndTime - stealTime)).value(), 0, stealTime);
  // Half an hour's yield for a whole raid; for one cut short, its part of that, to the nearest
  // coin.
  const std::int64_t haul = hourlyYield(mine) / 2;
  const int stolen = static_cast<int>((2 * haul * ran + stealTime) / (2 * stealTime));
  addTo(mine.StealRes, stolen);
  const EntityId thief = raid->PlayerInfo->Id;
  credit(visit, thief, mine, stolen);
  if (stolen <= 0 && ran == stealTime) return;
  tellPlayer(visit, field, thief,
             areaOf(mine) == goldArea ? prompts::broughtGold : prompts::broughtSilver,
             {shownName(*mine.OccupationPlayer->PlayerInfo), std::to_string(stolen)}, at);
}

namespace {

/// Ends what the clock has passed: a townsperson's fight against a raid, steals (the thief takes
/// half an hour's yield, and hears of it), a held townsperson's rising, slaveries, and
/// occupations, which townsfolk begin again at once.
bool follow(Visit& visit, MineField& field, MineralResDB& mine, int now) {
  bool changed = defend(visit, field, mine, now);
  if (!isEmpty(mine.StealPlayer) && mine.StealPlayer->EndTime <= now) {
    endRaid(visit, field, mine, mine.StealPlayer->EndTime);
    changed = true;
  }
  changed = rise(visit.world, field, mine, now) || changed;
  // A slave's hour that ended by now adds to the yield what it served of the claim, whether the
  // claim ended before it or after: the same whether the mines are followed as the clock runs or
  // after a move of the clock.
  // A player's band that has served its hour is free again, and its owner hears so. One whose hour
  // outlasts a claim that has ended goes free with the claim, below, and hears that: a
  // townsperson's claim too, though the townsperson takes the mine again at once.
  const bool claimEnded = mine.State != 0 && mine.OccupationPlayer->EndTime <= now;
  const auto served = mine.SlavePlayer;
  for (const auto& slave : served) {
    if (slave && slave->EndTime > now) continue;
    if (slave && claimEnded && slave->EndTime > mine.OccupationPlayer->EndTime) continue;
    dismiss(mine, slave, slave ? slave->EndTime.value() : now);
    if (slave && mine.State != 0)
      tellPlayer(visit, field, slave->PlayerInfo->Id, prompts::servedOut,
                 {shownName(*mine.OccupationPlayer->PlayerInfo)}, slave->EndTime);
    changed = true;
  }
  if (mine.State == 0 || mine.OccupationPlayer->EndTime > now) return changed;
  const auto occupier = mine.OccupationPlayer;
  if (isTownsfolk(visit.world, occupier->PlayerInfo->Id)) {
    freeHeldBands(visit, field, mine, occupier->EndTime);
    while (occupier->EndTime <= now) {
      occupier->StartTime = occupier->EndTime;
      occupier->EndTime += occupationTime;
    }
    passKeptClaim(visit, mine);
    mine.StealTimes = mine.StealRes = mine.GainRes = 0;
    return true;
  }
  payClaim(visit, field, mine, occupier->EndTime);
  freeHeldBands(visit, field, mine, occupier->EndTime);
  if (const auto holder = characterOf(visit.world, occupier->PlayerInfo->Id))
    countSpanScore(visit.world, *holder, SpanScore::MineHeld);
  release(mine);
  return true;
}

void lay(MineField& field, int serverId, int now) {
  // The claims and raids began within the last hours, so only those online made them.
  const auto townsfolk = townsfolkOnline(serverId);
  int placed = 0;
  for (const auto row : SheetMineralInfoData::getDatas()) {
    const auto mine = field.mines.emplace_back(make<MineralResDB>());
    mine->ID = row->ID;
    // Every other mine has a townsperson at it; every fourth of those is being robbed.
    if (placed++ % 2 != 0 || townsfolk.empty()) continue;
    const auto& folk = *townspersonFor(townsfolk, placed / 2, *mine);
    occupy(*mine, idOf(folk), townsfolkTeam(folk.Level, *mine), now - placed * 11 * 60);
    if (placed % 4 != 1) continue;
    const auto& thief = *townspersonFor(townsfolk, placed / 2 + 7, *mine);
    mine->StealPlayer =
        raidBy(idOf(thief), townsfolkTeam(thief.Level, *mine), now + stealTime - 600);
    mine->StealTimes = 1;
  }
}

MineField& fieldOf(World& world, int serverId) {
  const auto [field, made] = world.mineFields.try_emplace(serverId);
  if (made) lay(field->second, serverId, world.now());
  return field->second;
}

/// At the first request of a play day, the extensions of all mines and the player's steals and
/// purchases count from none again.
void followDay(Visit& visit, MineField& field) {
  const int day = playDay(visit.world);
  if (field.day != day) {
    field.day = day;
    for (const auto& mine : field.mines) mine->OccupationPlayer->DelayTime = 0;
  }
  int& playerDay = field.playerDays[visit.player().entityId.value()];
  if (playerDay == day) return;
  const bool known = playerDay != 0;
  playerDay = day;
  visit.player().MineralStealTimes = visit.player().MineralBuyTimes = 0;
  if (!known) return;
  // The word of the extensions has an open close-up of a mine drawn again, with its raids left
  // today: the client hears first that the day has turned, and its raids with it, whichever of the
  // day's starts comes first.
  sandbox::followDay(visit);
  visit.push().ClearMineralExtendedTimes();
}

}  // namespace

Ref<MineralResDB> findMine(MineField& field, int id) {
  const auto found = std::ranges::find(field.mines, id, &MineralResDB::ID);
  return found == field.mines.end() ? nullptr : *found;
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

namespace {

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

}  // namespace

/// Five different heroes that the player owns, none busy at another mine nor below the mine's
/// level.
bool isFitTeam(Visit& visit, MineField& field, const MineralResDB& mine,
               const std::vector<int>& roleIds, const RecordList<RoleSimpleDB>* ownTeam) {
  const auto heroes = ownedLineUp(visit, roleIds);
  if (!heroes || heroes->size() != teamSize) return false;
  const auto busy = engagedHeroes(field, visit.player().entityId, ownTeam);
  const auto row = SheetMineralInfoData::findByPK(mine.ID);
  const int lowest = row ? row->LimitRoleLevel : 0;
  return std::ranges::all_of(teamOf(*visit.character, *heroes).heroes, [&](const auto& hero) {
    return hero->Level >= lowest && std::ranges::count(busy, hero->RoleId) == 0;
  });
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

namespace {

/// The next time after now at which something of the player's at the mines ends or is fought, or
/// 0. What is due by now has been followed already; were anything left at or before now, a wake
/// for it would come at once and find it again, for ever.
int nextEnd(World& world, const MineField& field, EntityId player) {
  const int now = world.now();
  int next = 0;
  const auto consider = [&](int time) {
    if (time > now) next = next == 0 ? time : std::min(next, time);
  };
  for (const auto& mine : field.mines) {
    const bool held = isHeldBy(*mine, player);
    if (held) consider(mine->OccupationPlayer->EndTime);
    const bool robs = !isEmpty(mine->StealPlayer) && mine->StealPlayer->PlayerInfo->Id == player;
    if (!isEmpty(mine->StealPlayer) && (held || robs)) consider(mine->StealPlayer->EndTime);
    if (robs && isDefenceDue(world, *mine)) consider(defenceTime(*mine));
    for (const auto& slave : mine->SlavePlayer) {
      if (held || slave->PlayerInfo->Id == player) consider(slave->EndTime);
      if (held && isRisingDue(world, *mine, *slave)) consider(risingTime(*slave));
    }
  }
  // What ends on the page that the client shows: without word of it the client would hold a
  // raid over as under way, and refuse a raid of its own there.
  if (const auto shown = field.shown.find(player.value()); shown != field.shown.end()) {
    for (const int id : shown->second) {
      const auto found =
          std::ranges::find_if(field.mines, [id](const auto& m) { return m->ID == id; });
      if (found == field.mines.end()) continue;
      const MineralResDB& mine = **found;
      if (mine.State != 0) consider(mine.OccupationPlayer->EndTime);
      if (!isEmpty(mine.StealPlayer)) consider(mine.StealPlayer->EndTime);
    }
  }
  return next;
}

void wake(Visit& visit, int time);

/// Sets the next wake of the client, which overtakes any earlier one.
void watch(Visit& visit, MineField& field) {
  const EntityId self = visit.player().entityId;
  const int next = nextEnd(visit.world, field, self);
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

}  // namespace

/// Tells the client of a mine that has changed and of the player's lists, which may have changed
/// with it; and when it will next hear of them.
void tell(Visit& visit, MineField& field, const Ref<MineralResDB>& mine) {
  visit.push().UpdateMineralInfo(mine);
  const EntityId self = visit.player().entityId;
  visit.push().UpdateSelfMineralInfo(heldBy(field, self), raidedBy(field, self));
  watch(visit, field);
}

void show(Visit& visit, MineField& field, const Mines& page) {
  std::vector<int>& shown = field.shown[visit.player().entityId.value()];
  shown.clear();
  for (const auto& mine : page) shown.push_back(mine->ID);
  watch(visit, field);
}

bool isOpen(Visit& visit) {
  return isFeatureOpen(visit, minesAction);
}

}  // namespace pelor::sandbox::mines

namespace pelor::sandbox {
using namespace mines;

namespace {

/// The townsfolk at the veteran's mine: Jory, of level 3, robs it, and Tegan serves it.
constexpr std::size_t youngest = 16;
constexpr std::size_t weak = 9;

}  // namespace

namespace {

/// A player at a mine is named with the level reached since, as the client shows its head, and its
/// team there is its heroes as they stand now, with the score that they have now, as the line-ups
/// and the arena's defence show the same heroes: the entry was written when the player came to the
/// mine. Townsfolk keep theirs.
void followPlayers(World& world, MineralResDB& mine) {
  const auto follow = [&world](auto& entry) {
    if (!entry.PlayerInfo || entry.PlayerInfo->Id.isEmpty()) return;
    const auto character = characterOf(world, entry.PlayerInfo->Id);
    if (!character) return;
    entry.PlayerInfo->Level = character->player->Level;
    std::vector<int> roleIds;
    for (const auto& hero : entry.RoleInfo) {
      if (hero) roleIds.push_back(hero->RoleId);
    }
    MineTeam team = teamOf(*character, roleIds);
    entry.RoleInfo = std::move(team.heroes);
    entry.CombatPower = team.power;
  };
  if (mine.OccupationPlayer) follow(*mine.OccupationPlayer);
  if (mine.StealPlayer) follow(*mine.StealPlayer);
  for (const auto& slave : mine.SlavePlayer) {
    if (slave) follow(*slave);
  }
}

/// Tells the client whose request or wake has followed the change of a mine, and every other
/// client whose page shows it: whichever of them comes first, the others hear of it too.
void tellOfChange(Visit& visit, const MineField& field, const Ref<MineralResDB>& mine) {
  visit.push().UpdateMineralInfo(mine);
  if (!visit.world.connected) return;
  for (Visit* other : visit.world.connected()) {
    if (other == &visit || other->serverId != visit.serverId) continue;
    const auto shown = field.shown.find(other->player().entityId.value());
    if (shown != field.shown.end() && std::ranges::count(shown->second, mine->ID) > 0)
      other->push().UpdateMineralInfo(mine);
  }
}

}  // namespace

MineField& mineField(Visit& visit) {
  MineField& field = fieldOf(visit.world, visit.serverId);
  const int now = visit.world.now();
  // The mines are followed one after another, and what ended at each is told in the order in
  // which it ended, whichever mine it was at: after a move of the clock, a claim's end at one mine
  // comes after the raid's that ended before it at the next.
  const bool outermost = !std::exchange(field.isFollowing, true);
  for (const auto& mine : field.mines) {
    followPlayers(visit.world, *mine);
    if (follow(visit, field, *mine, now)) tellOfChange(visit, field, mine);
  }
  followDay(visit, field);
  if (!outermost) return field;
  field.isFollowing = false;
  auto found = std::exchange(field.found, {});
  std::ranges::stable_sort(found, {}, &MineField::Found::at);
  for (auto& word : found)
    tellPlayer(visit, field, word.player, word.prompt, std::move(word.words), word.at);
  return field;
}

void watchMines(Visit& visit) {
  if (!isOpen(visit)) return;
  // First how the raids went that were fought or came back while the player was away, then what
  // has come due since.
  MineField& field = fieldOf(visit.world, visit.serverId);
  // A client that comes in shows no word yet: those that waited behind one shown by a client
  // gone since need not wait for it.
  field.quietFrom.erase(visit.player().entityId.value());
  field.afterFight.erase(visit.player().entityId.value());
  tellUntold(visit, field);
  watch(visit, mineField(visit));
  // A new play day counts the extensions from none, and says so.
  atPlayDayStarts(visit, [&visit] { mineField(visit); });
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
  mine->StealPlayer = raidBy(idOf(thief), townsfolkTeam(thief.Level, *mine), now + stealTime - 300);
  mine->StealTimes = 1;
  const auto& slave = *townsfolk[weak];
  mine->SlavePlayer.push_back(
      raidBy(idOf(slave), townsfolkTeam(slave.Level, *mine), now + slaveryTime / 2));
  // Its history: it took the mine from one townsperson, and the other lost trying to take it back.
  record(field, *self, *idOf(*townsfolk[0]), mine->ID, now - hour - 60);
  record(field, *idOf(*townsfolk[0]), *self, mine->ID, now - hour / 2);
}

}  // namespace pelor::sandbox
