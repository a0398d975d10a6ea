#pragma once

#include <cstdint>
#include <vector>

#include "game/data/EntityId.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"

namespace pelor::sandbox {

class Visit;
struct GuildHall;
struct World;

/// The event's phases, which are also the states of its dungeons.
inline constexpr int guildDungeonIdle = 0;
inline constexpr int guildDungeonRegistering = 1;
inline constexpr int guildDungeonFighting = 2;

/// A member's team in one dungeon: a player's heroes by role id, or a townsperson's.
struct GuildDungeonTeam {
  EntityId member;
  std::vector<int> roles;
};

/// How often a member has inspired the guild in this event, and until when it must wait.
struct GuildDungeonInspiration {
  EntityId member;
  int count = 0;
  int cooldownEnd = 0;
};

/// A team of a dungeon's relay as the server fields it: its member, and the heroes that fight for
/// it.
struct GuildRelayTeam {
  Ref<GuildCombatDB> fighter;
  RecordList<CombatRoleDB> heroes;
};

/// One dungeon of a guild, for a row of the guild-dungeon sheet that the guild's level opens.
struct GuildDungeonRun {
  int id = 0;
  /// 0 idle, 1 registration, 2 fighting.
  int state = 0;
  std::vector<GuildDungeonTeam> teams;
  /// The last fight's spoils and damage ranking; empty until it has been fought.
  RecordList<ItemDB> drops;
  RecordList<PlayerDamageDB> damage;
  /// The members whose teams fought in this fight's relay, once it has been fought to its end: a
  /// team that never fought deals no damage and scores nothing.
  std::vector<EntityId> fielded;
  /// The damage that each of those teams dealt over the relay's fights, in the order of `fielded`.
  std::vector<int> dealt;
  /// The levels whose bosses fell in the relay, in this fight once it has been fought to its end,
  /// else in the last fight.
  int levelsTaken = 0;
  /// The seed of this fight's relay, from which each of its fights takes its own, so that the
  /// relay runs the same course whenever it is fought, watched or unseen, also after a restart; 0
  /// until it is first fought.
  int relaySeed = 0;
  /// The relay's teams as its fights began, in their order, each hero as strong as the guild's
  /// inspiration made it then: the relay fields these whatever the members do afterwards. Empty
  /// until the fights begin.
  std::vector<GuildRelayTeam> relay;
  /// When the relay's first fight began, in the server's milliseconds: its fights follow one
  /// another from then by the server's clock, watched or not, so that a member who comes in later
  /// joins it where it stands. 0 until the fights begin.
  std::int64_t relayStart = 0;
};

/// A guild's dungeon event: its phase (0 none, 1 registration, 2 fighting), moved by the calendar
/// of a world that moves by itself or by the operator, and its dungeons.
struct GuildDungeons {
  EntityId guild;
  int phase = 0;
  std::vector<GuildDungeonRun> dungeons;
  std::vector<GuildDungeonInspiration> inspirations;
  /// A dungeon that the server's answers leave out, as a server that lost its record would; 0
  /// for none.
  int leftOut = 0;
  /// When the phase was last moved, in the server's milliseconds: a fight moved before the day's
  /// registration opened is another day's.
  std::int64_t movedAt = 0;
};

/// The guild's dungeon event, begun at the first ask.
GuildDungeons& dungeonsOf(World& world, const GuildHall& guild);

/// The guild's inspiration in its dungeon event: what its members' inspirations add up to, five
/// at the most, which is the percentage by which its teams' heroes fight the stronger in the
/// relay; and until when the guild waits after the latest.
struct GuildInspiration {
  int percent = 0;
  int cooldownEnd = 0;
};
GuildInspiration guildInspiration(const GuildDungeons& event);

/// Moves the guild's dungeon event to a phase, as the operator's `guilddungeon.phase` does, and
/// tells its members online. Ending the fighting ends each fight under way. The fights begin at
/// `fightsBegan`, in the server's milliseconds, or now when it is 0: their relays run from then.
void setGuildDungeonPhase(Visit& visit, GuildHall& guild, int phase, std::int64_t fightsBegan = 0);

/// The guild's dungeons as its level opens them, made as they are first asked for.
std::vector<GuildDungeonRun*> openedGuildDungeons(GuildDungeons& event, const GuildHall& guild);
/// The guild's dungeon of that id if its level opens it, else null.
GuildDungeonRun* guildDungeonOf(GuildDungeons& event, const GuildHall& guild, int id);
/// The first townsperson of the guild whose level the dungeon takes and who serves in none of the
/// event's dungeons yet registers its team there, and the members are told; false if none may.
bool townspersonRegisters(Visit& visit, GuildHall& guild, GuildDungeonRun& run);
/// Tells the members online who look at the dungeons how these dungeons stand now.
void tellGuildDungeonStates(Visit& visit, const GuildHall& guild, const GuildDungeons& event,
                            const std::vector<const GuildDungeonRun*>& runs);

/// Begins a dungeon's relay at `startMillis`: its teams are taken as they stand.
void beginGuildDungeonRelay(Visit& visit, const GuildHall& guild, GuildDungeonRun& run,
                            std::int64_t startMillis);
/// Ends a dungeon's fight: its relay is fought through if no one watched it to its end, the spoils
/// of the levels that it took go into the guild's storehouse and the damage ranking is kept.
void endGuildDungeonFight(Visit& visit, GuildHall& guild, GuildDungeonRun& run);
/// Ends the fight of each of the guild's dungeons whose relay is over by the server's clock, with
/// its results, and tells the members who look at the dungeons; then has the timetable of each of
/// them do so again as the next relay under way comes to its end.
void endRelaysByTheClock(Visit& visit, GuildHall& guild);
/// Answers the watching of a dungeon's relay, its leaving and the fight's result.
void serveGuildDungeonRelay(Visit& visit);

/// Tells a member who enters or joins the guild of its dungeon event under way, which in a world
/// that moves by itself first takes the calendar's phase.
void tellGuildDungeon(Visit& visit);

}  // namespace pelor::sandbox
