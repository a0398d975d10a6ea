#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "game/records/FlowerRecord.h"
#include "game/records/KingsWarCombatPlayerDB.h"

namespace pelor::sandbox {

class Visit;
struct Character;
struct World;

/// The king's war of one server, on the server's calendar (UTC): registration from the 15th,
/// auditions from the 20th, then a knockout of 32 champions, townsfolk and champions of other
/// servers, one stage an evening from the 24th to the 28th. Each stage takes flowers from 22:00 of
/// the evening before until its bouts at 20:00, which are decided at 22:00. The stronger champion
/// of each pair wins.
struct KingWar {
  /// The flowers that players have sent: by stage and champion, how many.
  std::map<std::pair<int, std::uint64_t>, int> flowers;
  /// What each player has sent, by entity id, in order.
  std::map<std::uint64_t, RecordList<FlowerRecord>> supports;
  /// The players who have backed the first pair of every stage from its start, by entity id.
  std::set<std::uint64_t> keenBackers;
};

/// The war of the visit's server, made when first needed.
KingWar& kingWarOf(Visit& visit);
/// The 32 champions in the order of the bracket, each with the stage that the clock has let them
/// reach and the flowers sent to them; none before the knockout.
RecordList<KingsWarCombatPlayerDB> champions(Visit& visit);

/// Has the veteran back, in each stage whose flowers have begun, the upper champion of its first
/// pair: the veteran finds a support for each stage so far, decided or not.
void startVeteranSupports(World& world, int serverId, const Character& veteran);

}  // namespace pelor::sandbox
