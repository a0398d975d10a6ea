#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/records/MineralMessageDB.h"
#include "game/records/MineralResDB.h"

namespace pelor::sandbox {

class Visit;
struct Character;
struct World;

/// The mines of one server, as all of its players see them: held by townsfolk, by players or by
/// nobody. Occupations, steals and slaveries end when the clock passes their end, the next time
/// that anybody looks; townsfolk hold their mines for ever.
struct MineField {
  /// One for each row of the mine sheet, in its order.
  RecordList<MineralResDB> mines;
  /// The fights at the mines, oldest first.
  RecordList<MineralMessageDB> log;
  /// The server's day (UTC) at which the extensions were last counted from none.
  int day = -1;
  /// The same for each player's steals and purchases of steals, by entity id.
  std::map<std::uint64_t, int> playerDays;
  /// When each player's client is next told of its mines, by entity id; an earlier call that
  /// finds another time here has been overtaken.
  std::map<std::uint64_t, int> wakes;
  /// The mines of the page that each player's client was sent last, by entity id: the client is
  /// told of each raid and occupation there as it ends, as of the player's own (not kept in the
  /// file: a client coming in again asks for its page anew).
  std::map<std::uint64_t, std::vector<int>> shown;
  /// For each player away as its raid was fought or came back, by entity id: the prompts that
  /// tell how it went, with their words, in order, to be told as the player comes in again; and
  /// what a fight of the player's own brought beside its outcome, told as the player is back at
  /// the mines. A word that waits for the one before it to have stood is kept here too, until it
  /// is told, so that a client that goes first leaves it for the next entry.
  std::map<std::uint64_t, std::vector<std::tuple<int, std::vector<std::string>>>> untold;
  /// When each player's client may be told the next word of the mines, in server milliseconds, by
  /// entity id (not kept in the file).
  std::map<std::uint64_t, std::int64_t> quietFrom;
  /// The words that one bringing of the field up to the clock has found, with when what each
  /// tells came about, by player: told once all is followed, in that order (not kept in the file).
  struct Found {
    int at = 0;
    EntityId player;
    int prompt = 0;
    std::vector<std::string> words;
  };
  std::vector<Found> found;
  bool isFollowing = false;
  /// The players whose client holds the words of the mines until a fight has ended, by entity id
  /// (not kept in the file).
  std::set<std::uint64_t> afterFight;
};

/// The server's mines, made when first needed, and brought up to the server's clock: what has
/// ended since is pushed.
MineField& mineField(Visit& visit);
/// Tells the client of the player's mines each time that an occupation, a steal or a slavery of
/// the player's ends, and of the extensions counted from none at each midnight, until the visit
/// ends.
void watchMines(Visit& visit);

/// Gives the veteran a mine with a thief and a slave at it, and fights in the log.
void startVeteranMines(World& world, int serverId, Character& veteran);

// What other players do at the visiting player's mines. Each tells the client, and returns false
// when the world offers nothing to do it with.

/// A townsperson begins to steal from the player's first mine that has no thief.
bool townsfolkSteal(Visit& visit);
/// The occupier of a mine that the player steals from catches the thief: the team is held there.
bool townsfolkCatchThief(Visit& visit);
/// A slave at the player's mines rises and goes free.
bool townsfolkRevolt(Visit& visit);
/// A townsperson takes the player's first mine by a fight.
bool townsfolkTakeMine(Visit& visit);

}  // namespace pelor::sandbox
