#include "tools/sandbox/game/features/GuildDungeon.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/GuildBankItemDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/GuildDungeonDD.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tools/fight/FightPlayer.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox {
namespace {

constexpr int idle = 0;
constexpr int registering = 1;
constexpr int fighting = 2;

// What the client does with a refusal: the formation says that the registration failed, and a
// fight that is over is told as such; the rest changes nothing on its screens.
constexpr int noGuild = 1;
constexpr int notRegistering = 2;
constexpr int heroElsewhere = 3;
constexpr int heroTooLow = 4;
constexpr int noTeam = 5;
/// `RegisterGuildLevel`: the dungeon's fight is over, or has not begun.
constexpr int fightOver = 2;
// Inspiration, as the client refuses it too.
constexpr int noEvent = 2;
constexpr int inspiredEnough = 3;
constexpr int coolingDown = 4;
constexpr int tooPoor = 5;

// The sandbox's price and cooldown of an inspiration.
constexpr int maxInspirations = 5;
constexpr int inspirationGold = 20;
constexpr int inspirationCooldown = 60;
constexpr int guildCoverSeconds = 3;
/// After a fight's end the client waits 3 s and counts 5 s down before the next; a little more,
/// so that the next never cuts a fight short.
constexpr int nextFightMillis = 10'000;
constexpr int won = 1;
constexpr int lost = 2;

/// A townsperson's team, at the townsperson's level.
const std::vector<int> townsTeam = {101, 102, 103, 104, 105};

/// The guild's dungeons as its level opens them, made as they are first asked for.
std::vector<GuildDungeonRun*> openedRuns(GuildDungeons& event, const GuildHall& guild) {
  auto& kept = event.dungeons;
  std::vector<int> opened;
  for (const auto row : SheetGuildDungeonData::getDatas()) {
    if (row->NeedGuildLevel > guild.level) continue;
    opened.push_back(row->ID);
    if (std::ranges::find(kept, row->ID, &GuildDungeonRun::id) == kept.end())
      kept.push_back({.id = row->ID, .state = event.phase});
  }
  // Only once all are made: a later one moves the earlier ones.
  std::vector<GuildDungeonRun*> runs;
  for (const int id : opened) runs.push_back(&*std::ranges::find(kept, id, &GuildDungeonRun::id));
  return runs;
}

GuildDungeonRun* runOf(GuildDungeons& event, const GuildHall& guild, int id) {
  for (GuildDungeonRun* run : openedRuns(event, guild)) {
    if (run->id == id) return run;
  }
  return nullptr;
}

std::vector<GuildDungeonTeam>::iterator teamOf(GuildDungeonRun& run, EntityId member) {
  return std::ranges::find(run.teams, member, &GuildDungeonTeam::member);
}

/// The dungeon as the member sees it.
Ref<GuildDungeonDD> recordOf(const GuildDungeonRun& run, EntityId member) {
  const auto record = make<GuildDungeonDD>();
  record->Id = run.id;
  record->State = run.state;
  record->TeamSize = static_cast<int>(run.teams.size());
  const auto team = std::ranges::find(run.teams, member, &GuildDungeonTeam::member);
  if (team != run.teams.end()) record->RolesId.assign(team->roles.begin(), team->roles.end());
  record->DropList = run.drops;
  record->DamageList = run.damage;
  return record;
}

/// The members online who asked for the dungeons and have not cancelled.
std::vector<Visit*> watchers(Visit& visit, const GuildHall& guild) {
  std::vector<Visit*> watching;
  for (Visit* member : onlineMembers(visit, guild)) {
    if (member->watchesGuildDungeons) watching.push_back(member);
  }
  return watching;
}

void tellStates(Visit& visit, const GuildHall& guild, const GuildDungeons& event,
                const std::vector<const GuildDungeonRun*>& runs) {
  if (runs.empty()) return;
  for (Visit* member : watchers(visit, guild)) {
    RecordList<GuildDungeonDD> records;
    for (const GuildDungeonRun* run : runs) {
      if (run->id != event.leftOut) records.push_back(recordOf(*run, member->player().entityId));
    }
    member->push().UpdateGuildLevelInfos(records);
  }
}

void tellTeams(Visit& visit, const GuildHall& guild, const GuildDungeonRun& run) {
  const auto pair = make<IntInt>();
  pair->iVal1 = run.id;
  pair->iVal2 = static_cast<int>(run.teams.size());
  for (Visit* member : watchers(visit, guild)) member->push().UpdateGuildLevelTeams({pair});
}

/// What the dungeon's first levels drop, by their bundles' items.
RecordList<ItemDB> spoilsOf(int dungeonId, int levelsTaken) {
  RecordList<ItemDB> spoils;
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(dungeonId);
  for (std::size_t index = 0; index < levels.size() && std::cmp_less(index, levelsTaken); ++index) {
    const auto row = SheetDungeonLevelData::findByPK(levels[index]->LevelId);
    if (!row) continue;
    for (const auto reward : SheetRewardData::findByID(row->LevelRewardId)) {
      if (reward->rewardType != Enums::eResourceType_Item) continue;
      const auto found = std::ranges::find(spoils, reward->RewardId, &ItemDB::Id);
      if (found != spoils.end()) {
        (*found)->Num = (*found)->Num + reward->RewardNum;
        continue;
      }
      const auto item = spoils.emplace_back(make<ItemDB>());
      item->Id = reward->RewardId;
      item->Num = reward->RewardNum;
    }
  }
  return spoils;
}

/// What a level's boss drops as it falls: the items of the level's bundle.
RecordList<ResourceDB> bossDropsOf(int levelId) {
  RecordList<ResourceDB> drops;
  const auto row = SheetDungeonLevelData::findByPK(levelId);
  if (!row) return drops;
  for (const auto reward : SheetRewardData::findByID(row->LevelRewardId)) {
    if (reward->rewardType == Enums::eResourceType_Item)
      drops.push_back(
          ResourceDB::create(Enums::eResourceType_Item, reward->RewardNum, reward->RewardId));
  }
  return drops;
}

/// The boxes that the levels before this one dropped in the relay: one for each piece.
int boxesBefore(const Rows<SheetGuildDungeonLevelData>& levels, std::size_t levelIndex) {
  int boxes = 0;
  for (std::size_t index = 0; index < levelIndex && index < levels.size(); ++index) {
    for (const auto& drop : bossDropsOf(levels[index]->LevelId)) boxes += drop->Num.value();
  }
  return boxes;
}

/// The registered members by the damage that their teams dealt, the strongest first, once the relay
/// has been fought to its end: a team that it never fielded, as one after a team that took every
/// level, dealt none.
RecordList<PlayerDamageDB> damageOf(const GuildHall& guild, const GuildDungeonRun& run) {
  RecordList<PlayerDamageDB> ranking;
  for (std::size_t place = 0; place < run.teams.size(); ++place) {
    const auto member = memberOf(guild, run.teams[place].member);
    if (!member) continue;
    const auto entry = ranking.emplace_back(make<PlayerDamageDB>());
    entry->player = make<PlayerLevelDB>();
    entry->player->Id = member->Id;
    entry->player->Name = member->Name;
    entry->player->Level = member->Level;
    const bool fought = std::ranges::find(run.fielded, member->Id) != run.fielded.end();
    entry->damage = fought ? 4000 * static_cast<int>(run.teams[place].roles.size()) +
                                 300 * member->Level.value() + static_cast<int>(place * 7919 % 1000)
                           : 0;
  }
  std::ranges::stable_sort(ranking, std::ranges::greater(),
                           [](const auto& e) { return e->damage.value(); });
  return ranking;
}

void settleRelay(Visit& visit, const GuildHall& guild, GuildDungeonRun& run);

/// The fight's spoils, those of the levels that the relay took, go into the guild's storehouse, as
/// its result says; a dungeon that no team fought drops none. Only the teams that the relay
/// fielded count a dungeon fought.
void endFight(Visit& visit, GuildHall& guild, GuildDungeonRun& run) {
  World& world = visit.world;
  settleRelay(visit, guild, run);
  for (const GuildDungeonTeam& team : run.teams) {
    const auto member = characterOf(world, team.member);
    if (member && std::ranges::find(run.fielded, team.member) != run.fielded.end())
      countSpanScore(world, *member, SpanScore::DungeonFought);
  }
  run.drops = spoilsOf(run.id, run.levelsTaken);
  for (const auto& spoil : run.drops) {
    const auto held = std::ranges::find(guild.storehouse, spoil->Id, &ItemDB::Id);
    if (held != guild.storehouse.end()) {
      (*held)->Num = (*held)->Num + spoil->Num;
      continue;
    }
    const auto entry = guild.storehouse.emplace_back(make<GuildBankItemDB>());
    entry->Id = spoil->Id;
    entry->Num = spoil->Num;
  }
  run.damage = damageOf(guild, run);
  run.state = idle;
  run.teams.clear();
  run.fielded.clear();
}

GuildDungeonInspiration& inspirationOf(GuildDungeons& event, EntityId member) {
  auto& all = event.inspirations;
  const auto found = std::ranges::find(all, member, &GuildDungeonInspiration::member);
  if (found != all.end()) return *found;
  return all.emplace_back(GuildDungeonInspiration{.member = member});
}

// The event's week, as the client's guild dungeon window reckons it on the local calendar:
// registration on Tuesday, Thursday and Saturday from 04:00, the fights at 21:00. The sandbox's
// fights last an hour. The sandbox runs beside the client, so the machine's zone is the one in
// which the two agree.
constexpr int registrationHour = 4;
constexpr int fightHour = 21;
constexpr int fightEndHour = 22;

bool isEventDay(const LocalTime& local) {
  const int weekday = local.weekday();
  return weekday == 2 || weekday == 4 || weekday == 6;
}

/// The phase that the calendar gives a moment of the server's clock.
int scheduledPhase(std::int64_t millis) {
  const LocalTime local = LocalTime::fromMillis(millis);
  if (!isEventDay(local)) return idle;
  if (local.hour >= registrationHour && local.hour < fightHour) return registering;
  if (local.hour >= fightHour && local.hour < fightEndHour) return fighting;
  return idle;
}

/// The calendar's next turn after a moment: an event day's 04:00, 21:00 or 22:00.
std::int64_t nextTurnMillis(std::int64_t millis) {
  const LocalTime today = LocalTime::fromMillis(millis);
  for (int ahead = 0; ahead <= 7; ++ahead) {
    LocalTime day = today.at(0);
    day.day += ahead;
    // Rolled over into the right date, whatever the month.
    day = LocalTime::fromMillis(day.toMillis());
    if (!isEventDay(day)) continue;
    for (const int hour : {registrationHour, fightHour, fightEndHour}) {
      const std::int64_t turn = day.at(hour).toMillis();
      if (turn > millis) return turn;
    }
  }
  return millis + std::int64_t{7} * 86'400'000;
}

/// As the calendar closes the registration, a townsperson of the guild who serves in no dungeon
/// yet signs up for each dungeon that its level opens and no townsperson has joined, after the
/// players who registered: the relay's team that waits while theirs fight.
void townsfolkSignUp(Visit& visit, GuildHall& guild) {
  const auto runs = openedRuns(dungeonsOf(visit.world, guild), guild);
  const auto serves = [&](EntityId member) {
    return std::ranges::any_of(
        runs, [&](GuildDungeonRun* run) { return teamOf(*run, member) != run->teams.end(); });
  };
  for (GuildDungeonRun* run : runs) {
    const auto sheet = SheetGuildDungeonData::findByPK(run->id);
    if (run->state != registering || !sheet) continue;
    if (std::ranges::any_of(run->teams, [&](const GuildDungeonTeam& team) {
          return !characterOf(visit.world, team.member);
        }))
      continue;
    for (const auto& member : guild.members) {
      if (characterOf(visit.world, member->Id) || member->Level < sheet->NeedRoleLevel ||
          serves(member->Id))
        continue;
      run->teams.push_back({.member = member->Id, .roles = townsTeam});
      tellTeams(visit, guild, *run);
      break;
    }
  }
}

/// In a world that moves by itself, brings the guild's event to the calendar's phase, and tells
/// its members online; true if it moved. A registration always ends in its fight, and a fight
/// with its results, also when the clock has jumped past them, before the next phase begins.
bool followCalendar(Visit& visit, GuildHall& guild) {
  if (!visit.world.movesByItself) return false;
  const int due = scheduledPhase(visit.world.nowMillis());
  const auto phase = [&] { return dungeonsOf(visit.world, guild).phase; };
  if (phase() == due) return false;
  if (phase() == registering) {
    townsfolkSignUp(visit, guild);
    setGuildDungeonPhase(visit, guild, fighting);
  }
  if (phase() == due) return true;
  if (phase() != idle) setGuildDungeonPhase(visit, guild, idle);
  if (due != idle) setGuildDungeonPhase(visit, guild, due);
  return true;
}

/// Follows the calendar at each of its turns while the visit lasts, for whatever guild the
/// player is in by then.
void watchCalendar(Visit& visit) {
  if (!visit.world.movesByItself) return;
  visit.world.timetable.at(nextTurnMillis(visit.world.nowMillis()),
                           {&visit, [&visit] {
                              if (!visit.character) return;
                              if (GuildHall* guild = guildOf(visit)) followCalendar(visit, *guild);
                              watchCalendar(visit);
                            }});
}

void sendInfo(Visit& visit, const request::RequestGuildLevelInfor& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(noGuild, {}, 0, 0);
  visit.watchesGuildDungeons = true;
  GuildDungeons& event = dungeonsOf(visit.world, *guild);
  const EntityId me = visit.player().entityId;
  RecordList<GuildDungeonDD> records;
  for (const GuildDungeonRun* run : openedRuns(event, *guild)) {
    if (run->id != event.leftOut) records.push_back(recordOf(*run, me));
  }
  const auto& inspired = inspirationOf(event, me);
  asked.reply(0, records, inspired.count, inspired.cooldownEnd);
}

void applyForDungeon(Visit& visit, const request::ApplyGuildCombat& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(noGuild);
  GuildDungeons& event = dungeonsOf(visit.world, *guild);
  GuildDungeonRun* run = runOf(event, *guild, asked.id);
  const auto sheet = SheetGuildDungeonData::findByPK(asked.id);
  if (!run || !sheet || run->state != registering) return asked.reply(notRegistering);
  const auto heroes = ownedLineUp(visit, asked.roleCfg);
  if (!heroes) return asked.reply(refused);
  const EntityId me = visit.player().entityId;
  for (const int hero : *heroes) {
    for (GuildDungeonRun* other : openedRuns(event, *guild)) {
      const auto team = teamOf(*other, me);
      if (other != run && team != other->teams.end() &&
          std::ranges::find(team->roles, hero) != team->roles.end())
        return asked.reply(heroElsewhere);
    }
    const auto role = std::ranges::find(visit.character->roles, hero, &Role::RoleId);
    if (role == visit.character->roles.end() || (*role)->Level < sheet->NeedRoleLevel)
      return asked.reply(heroTooLow);
  }
  const auto team = teamOf(*run, me);
  if (team == run->teams.end()) {
    run->teams.push_back({.member = me, .roles = *heroes});
  } else {
    team->roles = *heroes;
  }
  visit.character->guildTeam = *heroes;
  tellTeams(visit, *guild, *run);
  asked.reply(0);
}

void recallTeam(Visit& visit, const request::RecallGuildCombatRoles& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(noGuild);
  GuildDungeonRun* run = runOf(dungeonsOf(visit.world, *guild), *guild, asked.id);
  if (!run || run->state != registering) return asked.reply(notRegistering);
  const auto team = teamOf(*run, visit.player().entityId);
  if (team == run->teams.end()) return asked.reply(noTeam);
  // A recalled team no longer stands in for the member in the relay.
  if (visit.character->guildTeam == team->roles) visit.character->guildTeam.clear();
  run->teams.erase(team);
  tellTeams(visit, *guild, *run);
  asked.reply(0);
}

void inspire(Visit& visit, const request::GuildDungeonInspire& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(noGuild, 0, 0);
  GuildDungeons& event = dungeonsOf(visit.world, *guild);
  auto& inspired = inspirationOf(event, visit.player().entityId);
  const auto refuse = [&](int code) { asked.reply(code, inspired.count, inspired.cooldownEnd); };
  if (event.phase == idle) return refuse(noEvent);
  if (inspired.count >= maxInspirations) return refuse(inspiredEnough);
  if (visit.world.now() < inspired.cooldownEnd) return refuse(coolingDown);
  if (visit.player().Gold < inspirationGold) return refuse(tooPoor);
  visit.addGold(-inspirationGold);
  ++inspired.count;
  inspired.cooldownEnd = visit.world.now() + inspirationCooldown;
  asked.reply(0, inspired.count, inspired.cooldownEnd);
}

/// A team of the relay as the server fields it: its member, and the heroes that fight for it.
struct RelayTeam {
  Ref<GuildCombatDB> fighter;
  RecordList<CombatRoleDB> heroes;
};

Ref<GuildCombatDB> fighterOf(EntityId id, const std::string& name, int sex, int level) {
  const auto fighter = make<GuildCombatDB>();
  fighter->PlayerId = id;
  fighter->Name = name;
  fighter->Sex = sex;
  fighter->Level = level;
  return fighter;
}

/// The dungeon's relay: every registered team in the order in which it registered, a player's
/// with its heroes as they stand, a townsperson's at the townsperson's level. A dungeon for which
/// no one has registered is fought by the watcher alone, with its last team or else its line-up.
std::vector<RelayTeam> relayOf(Visit& visit, const GuildHall& guild, const GuildDungeonRun& run) {
  std::vector<RelayTeam> relay;
  for (const GuildDungeonTeam& team : run.teams) {
    if (const auto character = characterOf(visit.world, team.member)) {
      const Player& player = *character->player;
      relay.push_back({.fighter = fighterOf(player.entityId, player.Name, player.Sex, player.Level),
                       .heroes = combatRoles(*character, team.roles)});
      continue;
    }
    const auto member = memberOf(guild, team.member);
    if (!member) continue;
    RelayTeam& fielded = relay.emplace_back(
        RelayTeam{.fighter = fighterOf(member->Id, member->Name, member->Sex, member->Level)});
    for (const int hero : team.roles) {
      if (auto role = opponentRole(hero, member->Level.value())) fielded.heroes.push_back(role);
    }
  }
  if (!relay.empty()) return relay;
  const Player& player = visit.player();
  const std::vector<int>& team = visit.character->guildTeam;
  relay.push_back(RelayTeam{
      .fighter = fighterOf(player.entityId, player.Name, player.Sex, player.Level),
      .heroes = combatRoles(
          visit, team.empty() ? savedLineUp(visit, Enums::CombatConfigType_Level) : team)});
  return relay;
}

/// The server settles each fight of the relay as it pushes it: a team that wins goes on to the
/// next level, one that falls leaves the level to the next team, until the last level falls or
/// no team is left. Each next fight follows once the client has played the last and counted down.
/// One fight of the relay, a team against a level's enemies, as the server plays it out.
struct RelayFight {
  int outcome = lost;
  int millis = 0;
  int seed = 0;
  RecordList<RoleDyncDB> enemies;
};

RelayFight fightLevel(Visit& visit, const RecordList<CombatRoleDB>& heroes, int levelId) {
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  RelayFight fight{.enemies = levelEnemies(levelId)};
  const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
  // As the client sets it up: the enemies come with the push, not from the level's waves.
  info->levelType = Enums::DungeonLevelType_GuildDungeon;
  info->dungeonId = level ? level->DungeonId : 0;
  info->isServerCombat = true;
  info->isSendServer = false;
  info->randomSeed = drawSeed(visit);
  info->attackRoles = heroes;
  info->defendDyncRoles = fight.enemies;
  fight.seed = info->randomSeed;
  const auto player = make<fight::FightPlayer>(fight::FightFile{.info = info}, nullptr);
  fight.millis = player->play();
  fight.outcome = player->result() == won ? won : lost;
  return fight;
}

/// Keeps how a relay ended, with `lastTeam` the last team that it fielded: the teams up to it have
/// fought, those after it never will.
void relayEnded(GuildDungeonRun& run, const std::vector<RelayTeam>& relay, std::size_t lastTeam,
                std::size_t levelsTaken) {
  run.fielded.clear();
  for (std::size_t team = 0; team <= lastTeam && team < relay.size(); ++team)
    run.fielded.push_back(relay[team].fighter->PlayerId);
  run.levelsTaken = static_cast<int>(levelsTaken);
}

/// A relay that no one has watched to its end is fought through by the server, unseen, so that
/// its result and spoils follow what its teams did. A dungeon without teams takes no level.
void settleRelay(Visit& visit, const GuildHall& guild, GuildDungeonRun& run) {
  if (run.teams.empty()) {
    run.fielded.clear();
    run.levelsTaken = 0;
    return;
  }
  if (!run.fielded.empty()) return;
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(run.id);
  const auto relay = relayOf(visit, guild, run);
  std::size_t team = 0;
  std::size_t level = 0;
  while (team < relay.size() && level < levels.size()) {
    if (fightLevel(visit, relay[team].heroes, levels[level]->LevelId).outcome == won) {
      ++level;
    } else {
      ++team;
    }
  }
  relayEnded(run, relay, std::min(team, relay.size() - 1), level);
}

void pushGuildFight(Visit& visit, int dungeonId, const std::vector<RelayTeam>& relay,
                    std::size_t teamIndex, std::size_t levelIndex) {
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(dungeonId);
  if (levelIndex >= levels.size() || teamIndex >= relay.size()) return;
  const int levelId = levels[levelIndex]->LevelId;
  const auto& heroes = relay[teamIndex].heroes;
  const RelayFight fight = fightLevel(visit, heroes, levelId);
  const int outcome = fight.outcome;
  const int millis = fight.millis;
  // The relay reaches a level only by winning those before it, whose boxes have dropped.
  visit.push().GuildCombat(outcome, fight.seed, heroes, fight.enemies,
                           outcome == won ? bossDropsOf(levelId) : RecordList<ResourceDB>{},
                           boxesBefore(levels, levelIndex));
  const std::size_t nextTeam = outcome == won ? teamIndex : teamIndex + 1;
  const std::size_t nextLevel = outcome == won ? levelIndex + 1 : levelIndex;
  if (nextLevel >= levels.size() || nextTeam >= relay.size()) {
    GuildHall* guild = guildOf(visit);
    GuildDungeonRun* run =
        guild ? runOf(dungeonsOf(visit.world, *guild), *guild, dungeonId) : nullptr;
    // A watcher's own show of a dungeon without teams takes nothing.
    if (!run || run->state != fighting || run->teams.empty()) return;
    relayEnded(*run, relay, teamIndex, nextLevel);
    return;
  }
  EventLoop::current().setTimeout(
      millis + nextFightMillis,
      {&visit, [&visit, dungeonId, relay, nextTeam, nextLevel, watched = visit.guildRelay] {
         if (visit.guildRelay != watched) return;
         pushGuildFight(visit, dungeonId, relay, nextTeam, nextLevel);
       }});
}

void watchFight(Visit& visit, const request::RegisterGuildLevel& asked) {
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(asked.id);
  GuildHall* guild = guildOf(visit);
  GuildDungeonRun* run = guild ? runOf(dungeonsOf(visit.world, *guild), *guild, asked.id) : nullptr;
  if (levels.empty() || !run) return asked.reply(refused, 0, 0, {}, 0);
  if (run->state != fighting) return asked.reply(fightOver, 0, 0, {}, 0);
  auto relay = relayOf(visit, *guild, *run);
  RecordList<GuildCombatDB> fighters;
  for (const RelayTeam& team : relay) fighters.push_back(team.fighter);
  asked.reply(0, 0, 0, fighters, visit.world.now() + guildCoverSeconds);
  const int dungeonId = asked.id;
  EventLoop::current().setTimeout(
      guildCoverSeconds * 1000,
      {&visit, [&visit, dungeonId, relay = std::move(relay), watched = ++visit.guildRelay] {
         if (visit.guildRelay == watched) pushGuildFight(visit, dungeonId, relay, 0, 0);
       }});
}

/// The level that a relay reached, as its result tells it: the one that it fought last, after
/// those whose bosses fell, or the last level when every boss fell; 0 when no team fought.
int levelReached(const GuildDungeonRun& run, const RecordList<PlayerDamageDB>& damage) {
  if (damage.empty()) return 0;
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(run.id).size();
  return static_cast<int>(std::min(static_cast<std::size_t>(run.levelsTaken) + 1, levels));
}

/// The last fight's result; while the fight goes on, that of its relay, fought through if no one
/// has watched it to its end.
void sendResult(Visit& visit, const request::RequestGuildCombatResult& asked) {
  GuildHall* guild = guildOf(visit);
  GuildDungeonRun* run = guild ? runOf(dungeonsOf(visit.world, *guild), *guild, asked.id) : nullptr;
  if (!run) return asked.reply(refused, 0, {}, {});
  if (run->state == fighting) {
    settleRelay(visit, *guild, *run);
    const auto damage = damageOf(*guild, *run);
    return asked.reply(0, levelReached(*run, damage), spoilsOf(run->id, run->levelsTaken), damage);
  }
  asked.reply(0, levelReached(*run, run->damage), run->drops, run->damage);
}

GuildHall& guildOfLast(GameServer& server) {
  GuildHall* guild = guildOf(enteredLast(server));
  if (!guild) throw Error("the player who entered last is in no guild");
  return *guild;
}

GuildDungeonRun& runOfLast(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a dungeon id");
  const int id = integerArgument(arguments, 0);
  GuildHall& guild = guildOfLast(server);
  GuildDungeonRun* run = runOf(dungeonsOf(server.world, guild), guild, id);
  if (!run) throw Error("the guild has no dungeon {} open", id);
  return *run;
}

/// `guilddungeon.register ID`: the first townsperson of the guild without a team there registers.
void townsfolkRegister(GameServer& server, const Controls::Arguments& arguments) {
  GuildDungeonRun& run = runOfLast(server, arguments);
  if (run.state != registering) throw Error("dungeon {} takes no registrations", run.id);
  GuildHall& guild = guildOfLast(server);
  for (const auto& member : guild.members) {
    if (characterOf(server.world, member->Id) || teamOf(run, member->Id) != run.teams.end())
      continue;
    run.teams.push_back({.member = member->Id, .roles = townsTeam});
    return tellTeams(enteredLast(server), guild, run);
  }
  throw Error("every townsperson of the guild has registered for dungeon {}", run.id);
}

}  // namespace

GuildDungeons& dungeonsOf(World& world, const GuildHall& guild) {
  auto& all = world.guildDungeons;
  const auto found = std::ranges::find(all, guild.id, &GuildDungeons::guild);
  if (found != all.end()) return *found;
  return all.emplace_back(GuildDungeons{.guild = guild.id});
}

void setGuildDungeonPhase(Visit& visit, GuildHall& guild, int phase) {
  GuildDungeons& event = dungeonsOf(visit.world, guild);
  const int before = event.phase;
  std::vector<const GuildDungeonRun*> changed;
  for (GuildDungeonRun* run : openedRuns(event, guild)) {
    const int state = run->state;
    if (before == idle && phase != idle) {
      // A new event: last time's teams, results and inspirations go.
      run->teams.clear();
      run->drops.clear();
      run->damage.clear();
      run->fielded.clear();
      run->levelsTaken = 0;
      run->state = phase;
    } else if (phase == fighting && run->state == registering) {
      run->state = fighting;
    } else if (phase == idle && run->state == fighting) {
      endFight(visit, guild, *run);
    } else if (phase == idle && run->state == registering) {
      run->state = idle;
      run->teams.clear();
    }
    if (run->state != state || before == idle) changed.push_back(run);
  }
  if (before == idle && phase != idle) event.inspirations.clear();
  event.phase = phase;
  for (Visit* member : onlineMembers(visit, guild)) member->push().UpdateGuildDungeonState(phase);
  tellStates(visit, guild, event, changed);
}

void enterGuildDungeon(Visit& visit) {
  watchCalendar(visit);
  tellGuildDungeon(visit);
}

void tellGuildDungeon(Visit& visit) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return;
  if (followCalendar(visit, *guild)) return;
  const int phase = dungeonsOf(visit.world, *guild).phase;
  if (phase != idle) visit.push().UpdateGuildDungeonState(phase);
}

void serveGuildDungeon(Visit& visit) {
  visit.on<request::RequestGuildLevelInfor>(sendInfo);
  visit.on<request::CancelUpdateGuildLevelInfos>([](Visit& v, const auto& asked) {
    v.watchesGuildDungeons = false;
    asked.reply(0);
  });
  visit.on<request::ApplyGuildCombat>(applyForDungeon);
  visit.on<request::RecallGuildCombatRoles>(recallTeam);
  visit.on<request::GuildDungeonInspire>(inspire);
  visit.on<request::RegisterGuildLevel>(watchFight);
  // The client has left the relay: it hears no more of its fights.
  visit.on<request::CancelGuildLevel>([](Visit& v, const auto& asked) {
    ++v.guildRelay;
    asked.reply(0);
  });
  visit.on<request::RequestGuildCombatResult>(sendResult);
}

void controlGuildDungeon(GameServer& server) {
  auto& controls = server.controls;
  controls.add("guilddungeon.phase", "PHASE",
               "moves the dungeon event of the guild of the player who entered last: 0 none, 1 "
               "registration, 2 fighting",
               [&server](const Controls::Arguments& arguments) {
                 if (arguments.size() != 1) throw Error("it takes a phase");
                 const int phase = integerArgument(arguments, 0);
                 if (phase < idle || phase > fighting) throw Error("no phase {}", phase);
                 setGuildDungeonPhase(enteredLast(server), guildOfLast(server), phase);
               });
  controls.add("guilddungeon.end", "ID",
               "the fight of that dungeon of the guild of the player who entered last ends",
               [&server](const Controls::Arguments& arguments) {
                 GuildDungeonRun& run = runOfLast(server, arguments);
                 if (run.state != fighting) throw Error("dungeon {} is not being fought", run.id);
                 GuildHall& guild = guildOfLast(server);
                 endFight(enteredLast(server), guild, run);
                 tellStates(enteredLast(server), guild, dungeonsOf(server.world, guild), {&run});
               });
  controls.add(
      "guilddungeon.register", "ID",
      "a townsperson of the guild of the player who entered last registers a team there",
      [&server](const Controls::Arguments& arguments) { townsfolkRegister(server, arguments); });
  controls.add("guilddungeon.leaveout", "ID",
               "the guild's dungeon of that id is left out of the answers and pushes; 0 for none",
               [&server](const Controls::Arguments& arguments) {
                 if (arguments.size() != 1) throw Error("it takes a dungeon id");
                 const int id = integerArgument(arguments, 0);
                 dungeonsOf(server.world, guildOfLast(server)).leftOut = id;
               });
}

}  // namespace pelor::sandbox
