#include "tools/sandbox/game/features/GuildDungeon.h"

#include <algorithm>
#include <string>

#include "engine/base/Error.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/sheets/SheetGuildDungeonData.h"
#include "game/records/GuildDungeonDD.h"
#include "game/records/IntInt.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/Town.h"

namespace pelor::sandbox {
namespace {

constexpr int idle = guildDungeonIdle;
constexpr int registering = guildDungeonRegistering;
constexpr int fighting = guildDungeonFighting;

// What the client does with a refusal: the formation says that the registration failed, and a
// fight that is over is told as such; the rest changes nothing on its screens.
constexpr int noGuild = 1;
constexpr int notRegistering = 2;
constexpr int heroElsewhere = 3;
constexpr int heroTooLow = 4;
constexpr int noTeam = 5;
// Inspiration, as the client refuses it too.
constexpr int noEvent = 2;
constexpr int inspiredEnough = 3;
constexpr int coolingDown = 4;
constexpr int tooPoor = 5;
constexpr int fightsBegun = 6;

/// The rows of the prompt sheet that say why an inspiration is refused where the client cannot
/// tell: its reply carries the count and the wait, which the window shows, but no words.
namespace prompts {
constexpr int fightsBegun = 9401;
/// {0} the price, {1} the gold held.
constexpr int goldShort = 9402;
/// The window refuses these too, unless another member's inspiration came after its last answer.
constexpr int inspiredEnough = 9403;
constexpr int coolingDown = 9404;
}  // namespace prompts

// The sandbox's price and cooldown of an inspiration.
constexpr int maxInspirations = 5;
constexpr int inspirationGold = 20;
constexpr int inspirationCooldown = 60;

/// A townsperson's team, at the townsperson's level.
const std::vector<int> townsTeam = {101, 102, 103, 104, 105};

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

void tellTeams(Visit& visit, const GuildHall& guild, const GuildDungeonRun& run) {
  const auto pair = make<IntInt>();
  pair->iVal1 = run.id;
  pair->iVal2 = static_cast<int>(run.teams.size());
  for (Visit* member : watchers(visit, guild)) member->push().UpdateGuildLevelTeams({pair});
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

/// As the calendar closes the registration, a townsperson of the guild signs up for each dungeon
/// that no townsperson has joined, after the players who registered: the relay's team that waits
/// while theirs fight.
void townsfolkSignUp(Visit& visit, GuildHall& guild) {
  for (GuildDungeonRun* run : openedGuildDungeons(dungeonsOf(visit.world, guild), guild)) {
    if (run->state != registering) continue;
    if (std::ranges::any_of(run->teams, [&](const GuildDungeonTeam& team) {
          return !characterOf(visit.world, team.member);
        }))
      continue;
    townspersonRegisters(visit, guild, *run);
  }
}

/// In a world that moves by itself, brings the guild's event to the calendar's phase, and tells
/// its members online; true if it moved. A registration always ends in its fight, and a fight
/// with its results, also when the clock has jumped past them, before the next phase begins; a
/// fight kept from before the day's registration is another day's and over when the calendar's
/// fight comes, while one that the operator began during it goes on with the day's teams; and a
/// fight whose registration no member saw follows the townsfolk's sign-up.
bool followCalendar(Visit& visit, GuildHall& guild) {
  if (!visit.world.movesByItself) return false;
  const std::int64_t now = visit.world.nowMillis();
  const int due = scheduledPhase(now);
  const auto event = [&]() -> GuildDungeons& { return dungeonsOf(visit.world, guild); };
  const std::int64_t registrationOfToday =
      LocalTime::fromMillis(now).at(registrationHour).toMillis();
  if (event().phase == due && (due != fighting || event().movedAt >= registrationOfToday))
    return false;
  // The calendar's fights begin at 21:00, however late a member comes to see them.
  const std::int64_t fightsBegan =
      due == fighting ? LocalTime::fromMillis(now).at(fightHour).toMillis() : now;
  if (event().phase == registering) {
    townsfolkSignUp(visit, guild);
    setGuildDungeonPhase(visit, guild, fighting, fightsBegan);
    if (due == fighting) return true;
  }
  if (event().phase != idle) setGuildDungeonPhase(visit, guild, idle);
  if (due == idle) return true;
  setGuildDungeonPhase(visit, guild, registering);
  // A registration that passed while no member was in took the townsfolk's teams all the same.
  if (due == fighting) {
    townsfolkSignUp(visit, guild);
    setGuildDungeonPhase(visit, guild, fighting, fightsBegan);
  }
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
  // A relay whose fights are over by the clock has ended: its card offers the results.
  endRelaysByTheClock(visit, *guild);
  GuildDungeons& event = dungeonsOf(visit.world, *guild);
  const EntityId me = visit.player().entityId;
  RecordList<GuildDungeonDD> records;
  for (const GuildDungeonRun* run : openedGuildDungeons(event, *guild)) {
    if (run->id != event.leftOut) records.push_back(recordOf(*run, me));
  }
  const GuildInspiration inspired = guildInspiration(event);
  // Once the fights have begun no inspiration is taken, so none cools down: the window shows its
  // button at rest, not a countdown to an inspiration that it would refuse.
  const int cooldownEnd = event.phase == fighting ? 0 : inspired.cooldownEnd;
  asked.reply(0, records, inspired.percent, cooldownEnd);
}

void applyForDungeon(Visit& visit, const request::ApplyGuildCombat& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(noGuild);
  GuildDungeons& event = dungeonsOf(visit.world, *guild);
  GuildDungeonRun* run = guildDungeonOf(event, *guild, asked.id);
  const auto sheet = SheetGuildDungeonData::findByPK(asked.id);
  if (!run || !sheet || run->state != registering) return asked.reply(notRegistering);
  const auto heroes = ownedLineUp(visit, asked.roleCfg);
  if (!heroes) return asked.reply(refused);
  const EntityId me = visit.player().entityId;
  for (const int hero : *heroes) {
    for (GuildDungeonRun* other : openedGuildDungeons(event, *guild)) {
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
  GuildDungeonRun* run = guildDungeonOf(dungeonsOf(visit.world, *guild), *guild, asked.id);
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
  const GuildInspiration inspired = guildInspiration(event);
  const auto refuse = [&](int code) { asked.reply(code, inspired.percent, inspired.cooldownEnd); };
  if (event.phase == idle) return refuse(noEvent);
  // The relay's teams fight as strong as the guild was inspired when the fights began, so that
  // every watch of the relay, and its result, run one course.
  if (event.phase == fighting) {
    visit.push().GamePrompt(prompts::fightsBegun, {});
    return refuse(fightsBegun);
  }
  if (inspired.percent >= maxInspirations) {
    visit.push().GamePrompt(prompts::inspiredEnough, {});
    return refuse(inspiredEnough);
  }
  if (visit.world.now() < inspired.cooldownEnd) {
    visit.push().GamePrompt(prompts::coolingDown, {});
    return refuse(coolingDown);
  }
  if (const int gold = visit.player().Gold; gold < inspirationGold) {
    visit.push().GamePrompt(prompts::goldShort,
                            {std::to_string(inspirationGold), std::to_string(gold)});
    return refuse(tooPoor);
  }
  visit.addGold(-inspirationGold);
  auto& mine = inspirationOf(event, visit.player().entityId);
  ++mine.count;
  mine.cooldownEnd = visit.world.now() + inspirationCooldown;
  const GuildInspiration now = guildInspiration(event);
  asked.reply(0, now.percent, now.cooldownEnd);
}

GuildDungeonRun& runOfLast(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a dungeon id");
  const int id = integerArgument(arguments, 0);
  GuildHall& guild = guildOfLast(server);
  GuildDungeonRun* run = guildDungeonOf(dungeonsOf(server.world, guild), guild, id);
  if (!run) throw Error("the guild has no dungeon {} open", id);
  return *run;
}

/// `guilddungeon.register ID`: a townsperson of the guild registers a team there.
void townsfolkRegister(GameServer& server, const Controls::Arguments& arguments) {
  GuildDungeonRun& run = runOfLast(server, arguments);
  if (run.state != registering) throw Error("dungeon {} takes no registrations", run.id);
  if (!townspersonRegisters(enteredLast(server), guildOfLast(server), run))
    throw Error("every townsperson of the guild who may fight dungeon {} serves in a dungeon",
                run.id);
}

}  // namespace

std::vector<GuildDungeonRun*> openedGuildDungeons(GuildDungeons& event, const GuildHall& guild) {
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

bool townspersonRegisters(Visit& visit, GuildHall& guild, GuildDungeonRun& run) {
  const auto sheet = SheetGuildDungeonData::findByPK(run.id);
  if (!sheet) return false;
  const auto runs = openedGuildDungeons(dungeonsOf(visit.world, guild), guild);
  // A hero serves in one dungeon of an event at a time, and a townsperson fields the same heroes
  // wherever it registers.
  const auto serves = [&](EntityId member) {
    return std::ranges::any_of(
        runs, [&](GuildDungeonRun* other) { return teamOf(*other, member) != other->teams.end(); });
  };
  // Only one in the game signs up, not one whom the guild lists as away.
  for (const auto& member : guild.members) {
    if (characterOf(visit.world, member->Id) || townsfolkAway(member->Id).value_or(0) > 0 ||
        member->Level < sheet->NeedRoleLevel || serves(member->Id))
      continue;
    run.teams.push_back({.member = member->Id, .roles = townsTeam});
    tellTeams(visit, guild, run);
    return true;
  }
  return false;
}

GuildDungeonRun* guildDungeonOf(GuildDungeons& event, const GuildHall& guild, int id) {
  for (GuildDungeonRun* run : openedGuildDungeons(event, guild)) {
    if (run->id == id) return run;
  }
  return nullptr;
}

void tellGuildDungeonStates(Visit& visit, const GuildHall& guild, const GuildDungeons& event,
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

GuildDungeons& dungeonsOf(World& world, const GuildHall& guild) {
  auto& all = world.guildDungeons;
  const auto found = std::ranges::find(all, guild.id, &GuildDungeons::guild);
  if (found != all.end()) return *found;
  return all.emplace_back(GuildDungeons{.guild = guild.id});
}

GuildInspiration guildInspiration(const GuildDungeons& event) {
  GuildInspiration guild;
  for (const GuildDungeonInspiration& member : event.inspirations) {
    guild.percent += member.count;
    guild.cooldownEnd = std::max(guild.cooldownEnd, member.cooldownEnd);
  }
  guild.percent = std::clamp(guild.percent, 0, maxInspirations);
  return guild;
}

void setGuildDungeonPhase(Visit& visit, GuildHall& guild, int phase, std::int64_t fightsBegan) {
  GuildDungeons& event = dungeonsOf(visit.world, guild);
  if (fightsBegan == 0) fightsBegan = visit.world.nowMillis();
  const int before = event.phase;
  std::vector<const GuildDungeonRun*> changed;
  for (GuildDungeonRun* run : openedGuildDungeons(event, guild)) {
    const int state = run->state;
    if (before == idle && phase != idle) {
      // A new event: last time's teams, results and inspirations go.
      run->teams.clear();
      run->drops.clear();
      run->damage.clear();
      run->fielded.clear();
      run->dealt.clear();
      run->levelsTaken = 0;
      run->relaySeed = 0;
      run->relay.clear();
      run->relayStart = 0;
      run->state = phase;
    } else if (phase == fighting && run->state == registering) {
      run->state = fighting;
      // The relay fields the teams as they stand now, as strong as the guild has been inspired.
      if (!run->teams.empty()) beginGuildDungeonRelay(visit, guild, *run, fightsBegan);
    } else if (phase == idle && run->state == fighting) {
      endGuildDungeonFight(visit, guild, *run);
    } else if (phase == idle && run->state == registering) {
      run->state = idle;
      run->teams.clear();
    }
    // A dungeon for which no team has registered is not fought: its fight is over as it begins,
    // with no level reached, no spoils and no ranking, and there is nothing to watch.
    if (run->state == fighting && run->teams.empty()) endGuildDungeonFight(visit, guild, *run);
    if (run->state != state || before == idle) changed.push_back(run);
  }
  if (before == idle && phase != idle) event.inspirations.clear();
  event.phase = phase;
  event.movedAt = visit.world.nowMillis();
  for (Visit* member : onlineMembers(visit, guild)) member->push().UpdateGuildDungeonState(phase);
  tellGuildDungeonStates(visit, guild, event, changed);
  // Relays begun in the past, as the calendar's at 21:00 for a member who comes later, may be over.
  if (phase == fighting) endRelaysByTheClock(visit, guild);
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
  serveGuildDungeonRelay(visit);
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
                 endGuildDungeonFight(enteredLast(server), guild, run);
                 tellGuildDungeonStates(enteredLast(server), guild, dungeonsOf(server.world, guild),
                                        {&run});
               });
  controls.add(
      "guilddungeon.register", "ID",
      "a townsperson of the guild of the player who entered last who serves in no dungeon of "
      "the event yet registers a team there",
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
