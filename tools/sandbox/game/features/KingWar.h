#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/FlowerRecord.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "tools/sandbox/game/features/Arena.h"

namespace pelor::sandbox {

class Visit;
struct Character;
struct World;

/// The king's war of one server, on the server's calendar (UTC): registration from the 15th,
/// auditions from the 20th, then a knockout of 32 champions, townsfolk and champions of other
/// servers, one stage an evening from the 24th to the 28th. Each stage takes flowers from 22:00 of
/// the evening before until its bouts at 20:00, which are decided at 22:00. A bout is three
/// fights, each champion's first team against the other's first, and so on; who wins two goes on.
struct KingWar {
  /// The flowers that players have sent: by stage and champion, how many.
  std::map<std::pair<int, std::uint64_t>, int> flowers;
  /// What each player has sent, by entity id, in order.
  std::map<std::uint64_t, RecordList<FlowerRecord>> supports;
  /// The players who have backed the first pair of every stage from its start, by entity id.
  std::set<std::uint64_t> keenBackers;
  /// The teams of each player by entity id: the registered one first, then those of the knockout.
  std::map<std::uint64_t, std::vector<std::vector<int>>> teams;
  /// The players of this server who came through the auditions: each takes the place of a
  /// champion from another server.
  std::set<std::uint64_t> qualified;
  /// The war whose registrations, teams and qualifications those are, by its month: the one whose
  /// registration has opened last, on the 15th. 0 until one is known.
  int entriesMonth = 0;
  /// Those of the war before it, whose final the knockout shows until the next war's first
  /// flowers.
  std::map<std::uint64_t, std::vector<std::vector<int>>> lastTeams;
  std::set<std::uint64_t> lastQualified;
  /// The players who have claimed the reward of their rank.
  std::set<std::uint64_t> rankClaimed;
  /// The support rewards claimed: the backer, the stage and the champion backed.
  std::set<std::tuple<std::uint64_t, int, std::uint64_t>> supportsClaimed;
  /// The bouts fought, by stage and the entity ids of the pair's upper and lower champion: of each
  /// fight the side that won it (1 the upper, 2 the lower, 0 neither, as neither sent a team) and
  /// its replay id, negative for a fight that one side won as the other sent no team.
  std::map<std::tuple<int, std::uint64_t, std::uint64_t>, std::vector<std::pair<int, int>>> bouts;
  /// The recordings of those fights, by replay id; the upper champion attacks.
  std::map<int, Recording> recordings;
  int nextVideo = 1;
  /// Whether the operator has closed this month's war to everyone.
  bool stopped = false;
  /// Whether the bracket is answered as under way while a stage's bouts are fought, so that their
  /// records cannot be opened; otherwise they can from the bouts' start.
  bool showsBouts = false;
  /// A sales period of the war shop that the operator has opened, in seconds since 1970; none
  /// while the end is 0, and then the shop keeps the month's.
  int shopStart = 0;
  int shopEnd = 0;
  /// The war whose flowers, supports and claims (of supports and of ranks) are kept, by its month
  /// (a number that grows by one a month); 0 until one is known.
  int flowersMonth = 0;
};

/// The phase of the war at a moment, as the client reckons it: 0 none, 1 registration, 2 the
/// auditions with their round, 3 the knockout with its stage.
struct KingWarPhase {
  int state = 0;
  int arg = 0;
  bool takesFlowers = false;
};
KingWarPhase kingWarPhase(int now);
/// In seconds since 1970: that day of the month of `now`, at that hour, in the machine's zone.
int kingWarInstant(int now, int day, int hour);
/// Whether the bouts of a stage have been fought and decided.
bool stageDecided(int now, int stage);

/// Whether a player may still come through the auditions into the 32 of the war whose registration
/// opened last: from that registration until the first bouts, on the 24th at 20:00. Once they are
/// fought, and between wars, the 32 are known.
bool kingWarTakesQualifiers(int now);
/// Has the player who visits come through the auditions into the 32, registered with its first
/// five heroes unless it registered a team; throws `Error` once the 32 are known.
void qualifyForKingWar(Visit& visit);

/// The war of the visit's server, made when first needed.
KingWar& kingWarOf(Visit& visit);
/// The 32 of the war whose registration has opened last, in the order of the bracket, without
/// stages or flowers.
RecordList<KingsWarCombatPlayerDB> kingWarEntrants(Visit& visit);
/// Whether the player is one of the 32 of the war that the bracket shows.
bool inShownWar(Visit& visit);
/// The 32 champions in the order of the bracket, each with the stage that the clock has let them
/// reach and the flowers sent to them; none before the knockout.
RecordList<KingsWarCombatPlayerDB> champions(Visit& visit);
/// Fights every bout whose stage has begun and that has not been fought, with the teams and heroes
/// that the champions have now; a team changed after it counts from the next stage on.
void fightKingWarBouts(Visit& visit);

/// Has the veteran back, in each stage whose flowers have begun, the upper champion of its first
/// pair: the veteran finds a support for each stage so far, decided or not.
void startVeteranSupports(World& world, int serverId, const Character& veteran);

/// Registration, the auditions, the teams of the knockout and the rewards of the ranks.
void serveKingWarTeams(Visit& visit);
/// The war shop's purchases.
void serveKingWarShop(Visit& visit);
/// The goods of the war shop, in the order of their places.
RecordList<KingsWarShopItemDB> kingWarShopShelf();

/// Where a player stands in the war: the stage of the table that applies and the rank; 0 for a
/// player without one.
std::pair<int, int> ownRank(Visit& visit);

}  // namespace pelor::sandbox
