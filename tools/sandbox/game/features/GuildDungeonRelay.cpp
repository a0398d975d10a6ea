// The guild dungeon's relay: the teams registered as the fights begin fight the dungeon's levels
// one after another by the server's clock, watched or not, and its result, spoils and damage
// ranking.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/CountedApart.h"
#include "engine/runtime/EventLoop.h"
#include "game/data/Enums.h"
#include "game/data/PropConst.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/GuildBankItemDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/ResourceDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/fight/FightPlayer.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox {
namespace {

constexpr int idle = guildDungeonIdle;
constexpr int fighting = guildDungeonFighting;

/// `RegisterGuildLevel`: the dungeon's fight is over, or has not begun.
constexpr int fightOver = 2;
constexpr int guildCoverSeconds = 3;
/// After a fight's end the client waits 3 s and counts 5 s down before the next; a little more,
/// so that the next never cuts a fight short.
constexpr int nextFightMillis = 10'000;
constexpr int won = 1;
constexpr int lost = 2;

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

/// The registered members by the damage that their teams dealt in the relay's fights, the strongest
/// first, once the relay has been fought to its end: a team that it never fielded, as one after a
/// team that took every level, dealt none.
RecordList<PlayerDamageDB> damageOf(const GuildHall& guild, const GuildDungeonRun& run) {
  RecordList<PlayerDamageDB> ranking;
  for (const GuildDungeonTeam& team : run.teams) {
    const auto member = memberOf(guild, team.member);
    if (!member) continue;
    const auto entry = ranking.emplace_back(make<PlayerDamageDB>());
    entry->player = make<PlayerLevelDB>();
    entry->player->Id = member->Id;
    entry->player->Name = member->Name;
    entry->player->Level = member->Level;
    const auto fielded = std::ranges::find(run.fielded, member->Id);
    const auto place = static_cast<std::size_t>(fielded - run.fielded.begin());
    entry->damage = place < run.dealt.size() ? run.dealt[place] : 0;
  }
  std::ranges::stable_sort(ranking, std::ranges::greater(),
                           [](const auto& e) { return e->damage.value(); });
  return ranking;
}

Ref<GuildCombatDB> fighterOf(EntityId id, const std::string& name, int sex, int level) {
  const auto fighter = make<GuildCombatDB>();
  fighter->PlayerId = id;
  fighter->Name = name;
  fighter->Sex = sex;
  fighter->Level = level;
  return fighter;
}

/// The registered teams in the order in which they registered, a player's with its heroes as they
/// stand, a townsperson's at the townsperson's level.
std::vector<GuildRelayTeam> fieldedTeams(Visit& visit, const GuildHall& guild,
                                         const GuildDungeonRun& run) {
  std::vector<GuildRelayTeam> relay;
  for (const GuildDungeonTeam& team : run.teams) {
    if (const auto character = characterOf(visit.world, team.member)) {
      const Player& player = *character->player;
      relay.push_back({.fighter = fighterOf(player.entityId, player.Name, player.Sex, player.Level),
                       .heroes = combatRoles(*character, team.roles)});
      continue;
    }
    const auto member = memberOf(guild, team.member);
    if (!member) continue;
    GuildRelayTeam& fielded = relay.emplace_back(
        GuildRelayTeam{.fighter = fighterOf(member->Id, member->Name, member->Sex, member->Level)});
    for (const int hero : team.roles) {
      if (auto role = opponentRole(hero, member->Level.value())) fielded.heroes.push_back(role);
    }
  }
  return relay;
}

/// Raises a hero's hit points, attacks and defences by the guild's inspiration.
void inspire(CombatRoleDB& hero, int percent) {
  if (percent <= 0) return;
  for (const int id : {PropConst::UNIT_PROP_MaxHp, PropConst::UNIT_PROP_PhysicalAttack,
                       PropConst::UNIT_PROP_PhysicalDefense, PropConst::UNIT_PROP_MagicAttack,
                       PropConst::UNIT_PROP_MagicDefense}) {
    const auto slot = static_cast<std::size_t>(id);
    if (slot >= hero.props.size()) continue;
    const std::int64_t raised = std::int64_t{hero.props[slot].value()} * (100 + percent) / 100;
    hero.props[slot] = static_cast<int>(std::min<std::int64_t>(raised, INT_MAX));
  }
}

/// The dungeon's relay as its fights begin: every registered team in the order in which it
/// registered, a player's with its heroes as they stand, a townsperson's at the townsperson's
/// level, each hero the stronger by the guild's inspiration. A watcher who registered no team only
/// watches: the relay fields the registered teams alone.
std::vector<GuildRelayTeam> takeRelay(Visit& visit, const GuildHall& guild,
                                      const GuildDungeonRun& run) {
  std::vector<GuildRelayTeam> relay = fieldedTeams(visit, guild, run);
  const int percent = guildInspiration(dungeonsOf(visit.world, guild)).percent;
  for (GuildRelayTeam& team : relay) {
    for (const auto& hero : team.heroes) inspire(*hero, percent);
  }
  return relay;
}

/// The relay of a dungeon being fought, as its fights began. One kept by an older sandbox, which
/// took its teams as they stood at each watch, takes them at the first ask.
const std::vector<GuildRelayTeam>& relayOf(Visit& visit, const GuildHall& guild,
                                           GuildDungeonRun& run) {
  if (run.relay.empty() && !run.teams.empty() && run.state == fighting) {
    beginGuildDungeonRelay(visit, guild, run,
                           run.relayStart != 0 ? run.relayStart : visit.world.nowMillis());
  }
  return run.relay;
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
  /// The damage that the team's heroes dealt.
  std::int64_t dealt = 0;
  /// The foes still standing at the end, with their hit points and mana: those whom the next team
  /// meets at the same level after a team has fallen.
  RecordList<RoleDyncDB> standing;
};

/// What each team of a relay has dealt so far, in the relay's order.
using Dealt = std::vector<std::int64_t>;

/// The seed of the dungeon's relay in this fight, drawn as the relay is first fought.
int relaySeedOf(World& world, GuildDungeonRun& run) {
  if (run.relaySeed == 0) run.relaySeed = drawSeed(world);
  return run.relaySeed;
}

/// The seed of the relay's fight of a team at a level. Each fight moves on either the team or the
/// level, so their sum counts the relay's fights: the relay runs the same course each time that it
/// is fought, watched or unseen, before a restart or after it.
int fightSeed(int relaySeed, std::size_t team, std::size_t level) {
  constexpr std::size_t step = 7919;
  constexpr std::size_t range = 99'991;
  return static_cast<int>((static_cast<std::size_t>(relaySeed) + (team + level) * step) % range) +
         1;
}

/// A team's fight at a level against its foes as the last team left them, or the level's own when
/// `foes` is empty.
RelayFight fightLevel(const RecordList<CombatRoleDB>& heroes, int levelId, int seed,
                      const RecordList<RoleDyncDB>& foes) {
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  RelayFight fight{.enemies = foes.empty() ? levelEnemies(levelId) : RecordList<RoleDyncDB>{}};
  for (const auto& foe : foes) {
    const auto copy = fight.enemies.emplace_back(make<RoleDyncDB>());
    copy->RoleId = foe->RoleId;
    copy->HpRate = foe->HpRate;
    copy->Mp = foe->Mp;
  }
  const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
  // As the client sets it up: the enemies come with the push, not from the level's waves.
  info->levelType = Enums::DungeonLevelType_GuildDungeon;
  info->dungeonId = level ? level->DungeonId : 0;
  info->isServerCombat = true;
  info->isSendServer = false;
  info->randomSeed = seed;
  info->attackRoles = heroes;
  info->defendDyncRoles = fight.enemies;
  fight.seed = info->randomSeed;
  const auto player = make<fight::FightPlayer>(fight::FightFile{.info = info}, nullptr);
  fight.millis = player->play();
  fight.outcome = player->result() == won ? won : lost;
  fight.dealt = player->dealt();
  const std::vector<int>& standing = player->standingFoes();
  for (std::size_t i = 0; i + 3 <= standing.size(); i += 3) {
    const auto foe = fight.standing.emplace_back(make<RoleDyncDB>());
    foe->RoleId = standing[i];
    foe->HpRate = standing[i + 1];
    foe->Mp = standing[i + 2];
  }
  return fight;
}

/// Keeps how a relay ended, with `lastTeam` the last team that it fielded: the teams up to it have
/// fought, those after it never will.
void relayEnded(GuildDungeonRun& run, const std::vector<GuildRelayTeam>& relay,
                std::size_t lastTeam, std::size_t levelsTaken, const Dealt& dealt) {
  run.fielded.clear();
  run.dealt.clear();
  for (std::size_t team = 0; team <= lastTeam && team < relay.size(); ++team) {
    run.fielded.push_back(relay[team].fighter->PlayerId);
    const std::int64_t damage = team < dealt.size() ? dealt[team] : 0;
    run.dealt.push_back(static_cast<int>(std::min<std::int64_t>(damage, INT_MAX)));
  }
  run.levelsTaken = static_cast<int>(levelsTaken);
}

void addDealt(Dealt& dealt, std::size_t team, std::int64_t damage) {
  if (dealt.size() <= team) dealt.resize(team + 1);
  dealt[team] += damage;
}

/// Where a relay stands between two fights: the team and the level of the next, the foes that the
/// last team left standing there, and what each team has dealt.
struct Course {
  std::size_t team = 0;
  std::size_t level = 0;
  RecordList<RoleDyncDB> foes;
  Dealt dealt;
};

/// Moves the course on by the fight that it has come to, which `fight` is: a team that wins takes
/// the level and meets the next one's foes fresh; the next team after one that fell meets the foes
/// as that team left them, the boss as wounded as it was.
void moveOn(Course& course, const RelayFight& fight) {
  addDealt(course.dealt, course.team, fight.dealt);
  if (fight.outcome == won) {
    ++course.level;
    course.foes.clear();
  } else {
    ++course.team;
    course.foes = fight.standing;
  }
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
  const int seed = relaySeedOf(visit.world, run);
  Course course;
  while (course.team < relay.size() && course.level < levels.size()) {
    const int levelId = levels[course.level]->LevelId;
    moveOn(course, fightLevel(relay[course.team].heroes, levelId,
                              fightSeed(seed, course.team, course.level), course.foes));
  }
  relayEnded(run, relay, std::min(course.team, relay.size() - 1), course.level, course.dealt);
}

/// Sends the fight of that team at that level against `foes`, as the last team left them (the
/// level's own when none), and the next one after it.
void pushGuildFight(Visit& visit, int dungeonId, const std::vector<GuildRelayTeam>& relay, int seed,
                    std::size_t teamIndex, std::size_t levelIndex, Dealt dealt,
                    const RecordList<RoleDyncDB>& foes) {
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(dungeonId);
  if (levelIndex >= levels.size() || teamIndex >= relay.size()) return;
  const int levelId = levels[levelIndex]->LevelId;
  const auto& heroes = relay[teamIndex].heroes;
  const RelayFight fight =
      fightLevel(heroes, levelId, fightSeed(seed, teamIndex, levelIndex), foes);
  const int outcome = fight.outcome;
  const int millis = fight.millis;
  addDealt(dealt, teamIndex, fight.dealt);
  // The relay reaches a level only by winning those before it, whose boxes have dropped.
  visit.push().GuildCombat(outcome, fight.seed, heroes, fight.enemies,
                           outcome == won ? bossDropsOf(levelId) : RecordList<ResourceDB>{},
                           boxesBefore(levels, levelIndex));
  const std::size_t nextTeam = outcome == won ? teamIndex : teamIndex + 1;
  const std::size_t nextLevel = outcome == won ? levelIndex + 1 : levelIndex;
  RecordList<RoleDyncDB> nextFoes = outcome == won ? RecordList<RoleDyncDB>{} : fight.standing;
  GuildHall* guild = guildOf(visit);
  GuildDungeonRun* run =
      guild ? guildDungeonOf(dungeonsOf(visit.world, *guild), *guild, dungeonId) : nullptr;
  // A fight already over, or another one begun since this relay did, is not this relay's.
  const bool ours = run && run->state == fighting && run->relaySeed == seed;
  if (nextLevel >= levels.size() || nextTeam >= relay.size()) {
    if (!ours) return;
    relayEnded(*run, relay, teamIndex, nextLevel, dealt);
    // Fought to its end, the relay is over: its results take the place of Watch for every member,
    // so that it is not watched again from its start while the fights last.
    endGuildDungeonFight(visit, *guild, *run);
    tellGuildDungeonStates(visit, *guild, dungeonsOf(visit.world, *guild), {run});
    // No request brings this end, so the world is written down here, not at the next request.
    visit.world.onChange();
    return;
  }
  EventLoop::current().setTimeout(
      millis + nextFightMillis,
      {&visit, [&visit, dungeonId, relay, seed, nextTeam, nextLevel, dealt = std::move(dealt),
                nextFoes = std::move(nextFoes), watched = visit.guildRelay] {
         if (visit.guildRelay != watched) return;
         const CountedApart served;
         pushGuildFight(visit, dungeonId, relay, seed, nextTeam, nextLevel, dealt, nextFoes);
       }});
}

/// Where the server's clock has brought a relay: the fight that it has come to, the first that is
/// not over, and when that one begins, in the server's milliseconds. Past its last fight, the
/// course stands at its end.
struct CourseNow {
  Course course;
  std::int64_t begins = 0;
};

CourseNow courseAt(const std::vector<GuildRelayTeam>& relay,
                   const Rows<SheetGuildDungeonLevelData>& levels, int seed,
                   std::int64_t startMillis, std::int64_t nowMillis) {
  CourseNow now{.begins = startMillis};
  Course& course = now.course;
  while (course.team < relay.size() && course.level < levels.size()) {
    const RelayFight fight = fightLevel(relay[course.team].heroes, levels[course.level]->LevelId,
                                        fightSeed(seed, course.team, course.level), course.foes);
    if (now.begins + fight.millis > nowMillis) break;
    moveOn(course, fight);
    now.begins += fight.millis + nextFightMillis;
  }
  return now;
}

/// A member who comes to watch joins the relay where the server's clock has brought it: the fight
/// under way, from its start, or the next one as it begins. A relay whose fights are all over by
/// then ends, its results as the server has them.
void watchFight(Visit& visit, const request::RegisterGuildLevel& asked) {
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(asked.id);
  GuildHall* guild = guildOf(visit);
  GuildDungeonRun* run =
      guild ? guildDungeonOf(dungeonsOf(visit.world, *guild), *guild, asked.id) : nullptr;
  if (levels.empty() || !run) return asked.reply(refused, 0, 0, {}, 0);
  if (run->state != fighting) return asked.reply(fightOver, 0, 0, {}, 0);
  std::vector<GuildRelayTeam> relay = relayOf(visit, *guild, *run);
  // With no team to field, there is no fight to watch.
  if (relay.empty()) return asked.reply(fightOver, 0, 0, {}, 0);
  const int seed = relaySeedOf(visit.world, *run);
  const std::int64_t now = visit.world.nowMillis();
  CourseNow reached = courseAt(relay, levels, seed, run->relayStart, now);
  Course& course = reached.course;
  if (course.team >= relay.size() || course.level >= levels.size()) {
    relayEnded(*run, relay, std::min(course.team, relay.size() - 1), course.level, course.dealt);
    endGuildDungeonFight(visit, *guild, *run);
    tellGuildDungeonStates(visit, *guild, dungeonsOf(visit.world, *guild), {run});
    return asked.reply(fightOver, 0, 0, {}, 0);
  }
  RecordList<GuildCombatDB> fighters;
  for (const GuildRelayTeam& fielded : relay) fighters.push_back(fielded.fighter);
  // The cover counts down to the fight: at least its own few seconds.
  const std::int64_t begins = std::max(reached.begins, now + guildCoverSeconds * 1000);
  asked.reply(0, static_cast<int>(course.team), static_cast<int>(course.level), fighters,
              static_cast<int>(begins / 1000));
  const int dungeonId = asked.id;
  EventLoop::current().setTimeout(
      begins - now, {&visit, [&visit, dungeonId, relay = std::move(relay), seed,
                              course = std::move(course), watched = ++visit.guildRelay] {
                       const CountedApart served;
                       if (visit.guildRelay == watched)
                         pushGuildFight(visit, dungeonId, relay, seed, course.team, course.level,
                                        course.dealt, course.foes);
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
  GuildDungeonRun* run =
      guild ? guildDungeonOf(dungeonsOf(visit.world, *guild), *guild, asked.id) : nullptr;
  if (!run) return asked.reply(refused, 0, {}, {});
  if (run->state == fighting) {
    settleRelay(visit, *guild, *run);
    const auto damage = damageOf(*guild, *run);
    return asked.reply(0, levelReached(*run, damage), spoilsOf(run->id, run->levelsTaken), damage);
  }
  asked.reply(0, levelReached(*run, run->damage), run->drops, run->damage);
}

/// When the relay's last fight is over by the server's clock, and the course that it has run by
/// then.
CourseNow relayEnd(const std::vector<GuildRelayTeam>& relay,
                   const Rows<SheetGuildDungeonLevelData>& levels, int seed,
                   std::int64_t startMillis) {
  CourseNow end = courseAt(relay, levels, seed, startMillis, INT64_MAX);
  // Each fight is followed by the wait before the next; the last one by none.
  if (end.begins > startMillis) end.begins -= nextFightMillis;
  return end;
}

/// Has the member's timetable end the relays over by the clock at `endMillis`, unless it is set
/// to do so then already.
void endRelaysAt(Visit& member, std::int64_t endMillis) {
  if (member.guildRelaysEnd == endMillis) return;
  member.guildRelaysEnd = endMillis;
  member.world.timetable.at(endMillis, {&member, [&member, endMillis] {
                                          if (member.guildRelaysEnd != endMillis) return;
                                          member.guildRelaysEnd = 0;
                                          if (!member.character) return;
                                          if (GuildHall* guild = guildOf(member))
                                            endRelaysByTheClock(member, *guild);
                                        }});
}

}  // namespace

void endRelaysByTheClock(Visit& visit, GuildHall& guild) {
  GuildDungeons& event = dungeonsOf(visit.world, guild);
  const std::int64_t now = visit.world.nowMillis();
  std::int64_t next = INT64_MAX;
  std::vector<const GuildDungeonRun*> ended;
  for (GuildDungeonRun* run : openedGuildDungeons(event, guild)) {
    if (run->state != fighting) continue;
    const std::vector<GuildRelayTeam> relay = relayOf(visit, guild, *run);
    if (relay.empty()) continue;
    const auto levels = SheetGuildDungeonLevelData::findByDungeonId(run->id);
    const CourseNow end = relayEnd(relay, levels, relaySeedOf(visit.world, *run), run->relayStart);
    if (end.begins > now) {
      next = std::min(next, end.begins);
      continue;
    }
    const Course& course = end.course;
    relayEnded(*run, relay, std::min(course.team, relay.size() - 1), course.level, course.dealt);
    endGuildDungeonFight(visit, guild, *run);
    ended.push_back(run);
  }
  tellGuildDungeonStates(visit, guild, event, ended);
  if (next == INT64_MAX) return;
  // Those who look at the dungeons see Watch give way to the results as the fights end; one who
  // opens the window later finds them ended at its opening.
  for (Visit* member : onlineMembers(visit, guild)) {
    if (member->watchesGuildDungeons) endRelaysAt(*member, next);
  }
}

void beginGuildDungeonRelay(Visit& visit, const GuildHall& guild, GuildDungeonRun& run,
                            std::int64_t startMillis) {
  run.relay = takeRelay(visit, guild, run);
  run.relayStart = startMillis;
}

void endGuildDungeonFight(Visit& visit, GuildHall& guild, GuildDungeonRun& run) {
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
  run.dealt.clear();
  run.relaySeed = 0;
  run.relay.clear();
  run.relayStart = 0;
}

void serveGuildDungeonRelay(Visit& visit) {
  visit.on<request::RegisterGuildLevel>(watchFight);
  // The client has left the relay: it hears no more of its fights.
  visit.on<request::CancelGuildLevel>([](Visit& v, const auto& asked) {
    ++v.guildRelay;
    asked.reply(0);
  });
  visit.on<request::RequestGuildCombatResult>(sendResult);
}

}  // namespace pelor::sandbox
