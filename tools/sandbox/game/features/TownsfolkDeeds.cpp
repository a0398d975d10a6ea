#include <cstdint>

#include "game/data/Enums.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "game/records/ZMGGuildInfo.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/GuildRace.h"
#include "tools/sandbox/game/features/Mines.h"

// What the townsfolk do by themselves to a player who is in, in a world that moves by itself:
// every quarter of an hour one of them does the next deed of the round, where there is something
// to do it to. A round: a challenge of the arena's defence, a steal from the first mine, a stake on
// a guild of the race, and in every other round the taking of the first mine.

namespace pelor::sandbox {
namespace {

constexpr std::int64_t turnMillis = 15 * 60 * 1000;
constexpr int deedsInARound = 4;
/// What townsfolk stake at once on a guild of the race, in silver.
constexpr int stake = 20'000;

bool holdsDefence(const Player& player) {
  const auto& lineUps = player.CombatConfig;
  const auto at = static_cast<std::size_t>(Enums::CombatConfigType_ArenaDefend);
  return at < lineUps.size() && lineUps[at] && !lineUps[at]->EnabledRoles.empty();
}

/// Stakes on a guild of the race, in turn, while the player's guild may watch it; each member of
/// the server who is in hears of it.
void stakeOnTheRace(Visit& visit, int round) {
  if (visit.player().GuildId.isEmpty()) return;
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  if (race.guilds.empty()) return;
  const int place = round % static_cast<int>(race.guilds.size());
  if (!townsfolkBet(visit.world, visit.serverId, place, stake)) return;
  if (!visit.world.connected) return tellRace(visit);
  for (Visit* other : visit.world.connected()) {
    if (other->serverId == visit.serverId && other->character) tellRace(*other);
  }
}

void doDeed(Visit& visit, int turn) {
  const int round = turn / deedsInARound;
  switch (turn % deedsInARound) {
    case 0:
      if (holdsDefence(visit.player())) townsfolkChallenge(visit);
      return;
    case 1:
      townsfolkSteal(visit);
      return;
    case 2:
      return stakeOnTheRace(visit, round);
    default:
      if (round % 2 == 1) townsfolkTakeMine(visit);
      return;
  }
}

void nextDeed(Visit& visit, int turn) {
  visit.world.timetable.at(visit.world.nowMillis() + turnMillis,
                           {&visit, [&visit, turn] {
                              if (!visit.world.movesByItself || !visit.character) return;
                              doDeed(visit, turn);
                              nextDeed(visit, turn + 1);
                            }});
}

}  // namespace

void watchTownsfolk(Visit& visit) {
  nextDeed(visit, 0);
}

}  // namespace pelor::sandbox
