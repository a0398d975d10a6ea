#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/records/ZMGGuildInfo.h"

namespace pelor::sandbox {

class Visit;
struct World;

/// The guild race of one server. Each day (UTC) its guilds sign up and take bets until 19:00,
/// race along the track of the node sheet until 20:00, and rest until midnight; a phase that is
/// set from outside runs its own length, and the day's order goes on from its end: a race that
/// ends before 19:00 leaves the day's own race to come, and its sign-up opens at once. A racing
/// guild fights the foe that waits at each node that it reaches, and loses the hit points that the
/// foe takes; the race goes to the guild that gets furthest, first, with the most hit points left.
struct GuildRace {
  struct Bet {
    EntityId guild;
    int stake = 0;
    /// In guild seals, if the guild wins.
    int prize = 0;
    /// The sign-up at whose start the race of the bet began.
    int race = 0;
    bool settled = false;
  };

  /// A member of a racing guild who has signed in for a race, and what the member has added to
  /// the guild's might.
  struct Entrant {
    EntityId guild;
    /// The sign-up at whose start the race began.
    int race = 0;
    int score = 0;
    int moneyBonus = 0;
    int goldBonus = 0;
  };

  /// 0 closed, 1 sign-up and betting, 2 racing.
  int phase = -1;
  /// In seconds since 1970.
  int begin = 0;
  int end = 0;
  /// When the current race's sign-up began; the race starts at the sign-up's end.
  int race = 0;
  int raceStart = 0;
  /// The winner of each race that has ended, by the start of its sign-up.
  std::map<int, EntityId> winners;
  /// When the last race ended.
  int lastEnd = 0;
  /// The race whose winner each player has last been told of, by entity id.
  std::map<std::uint64_t, int> winnersTold;
  RecordList<ZMGGuildInfo> guilds;
  /// Each player's last bet, by entity id.
  std::map<std::uint64_t, Bet> bets;
  /// Counts the changes of the guilds, so that each client is told of them once.
  int revision = 0;
  /// The players who look at the race and get the guilds' updates.
  std::set<std::uint64_t> watchers;
  /// What each player's client was last told: the phase, its end and the guilds' revision.
  std::map<std::uint64_t, std::tuple<int, int, int>> told;
  /// When each player's client is next told, by entity id; an earlier call that finds another
  /// time here has been overtaken.
  std::map<std::uint64_t, int> wakes;
  /// Who has signed in, by entity id.
  std::map<std::uint64_t, Entrant> entrants;
  /// The arrival at a node that each player's client last heard of, by entity id.
  std::map<std::uint64_t, int> fightsTold;
  /// How many readiness requests are still to be refused, as a server that disagrees would.
  int readinessRefusals = 0;
};

/// The race of that server, brought up to the server's clock.
GuildRace& guildRaceOf(World& world, int serverId);
/// Sets the phase from now for that many seconds, as the server's operator would.
void setRacePhase(World& world, int serverId, int phase, int seconds);
/// Members of the race's other guilds stake silver on a guild, by its place in the list. False
/// while no bets are taken, or for a place that holds no guild.
bool townsfolkBet(World& world, int serverId, int place, int stake);
/// Tells a member of a guild what has changed in the race since it was last told: the phase, and
/// the guilds for a client that looks at the race. Settles a bet whose race has ended, for a
/// member or not.
void tellRace(Visit& visit);
/// The might of a racing guild in the current race: its own, its members' and what its entrants
/// added by inspiring. The guild starts the race with as many hit points.
int racePower(World& world, int serverId, const GuildRace& race, const ZMGGuildInfo& guild);
/// Answers the sign-in, the inspiring and the ranking.
void serveGuildRaceMuster(Visit& visit);

/// Gives a client that comes in the courier's messages that the server keeps for the player: the
/// last race's winner, for a day from its end, once the player has been told of it, so that the
/// word outlasts a reconnection. A winner not yet told comes as news when the race is entered.
void tellKeptWord(Visit& visit);
/// Tells the phase at each entry, and each change from then on, until the visit ends.
void enterGuildRace(Visit& visit);
/// Tells a player who has just left a guild that the race is closed to it, so that nothing of the
/// client still marks it as open; the player hears of it again on joining a guild.
void leaveGuildRace(Visit& visit);

}  // namespace pelor::sandbox
