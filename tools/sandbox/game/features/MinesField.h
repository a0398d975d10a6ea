#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/records/CityPlayerDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Mines.h"

// What the files of the mines share: the field's rules (`Mines.cpp`), its requests and fights
// (`MinesRequests.cpp`), and what the townsfolk do there (`MinesTownsfolk.cpp`).
namespace pelor::sandbox::mines {

inline constexpr int hour = 3600;
inline constexpr int stealTime = 1800;
/// The steals that one occupation of a mine suffers at most.
inline constexpr int stealsPerMine = 3;
inline constexpr int slaveryTime = hour;
/// The deep area, whose mines yield and cost gold.
inline constexpr int goldArea = 3;

using Mines = RecordList<MineralResDB>;

int areaOf(const MineralResDB& mine);
/// No thief, or the empty entry that stands for none.
bool isEmpty(const Ref<StealPlayerMineralInfoDB>& entry);
bool isHeldBy(const MineralResDB& mine, EntityId player);
/// The player's team held at the mine, or null.
Ref<StealPlayerMineralInfoDB> slaveOf(const MineralResDB& mine, EntityId player);
Ref<PlayerIdDB> idOf(const Player& player);
Ref<PlayerIdDB> idOf(const CityPlayerDB& folk);
/// Heroes sent to a mine, as a mine shows them, and the combat power that it shows beside them.
struct MineTeam {
  RecordList<RoleSimpleDB> heroes;
  int power = 0;
};
/// The character's heroes of those role ids, with the sum of their combat scores as the client
/// counts them, so that a mine shows the power that the line-up and the profile show.
MineTeam teamOf(const Character& character, const std::vector<int>& roleIds);
/// The heroes that a townsperson of that level sends to the mine: the reserves, of a third of the
/// townsperson's level, and never below the level that the mine asks of its heroes.
MineTeam townsfolkTeam(int level, const MineralResDB& mine);
/// The townsperson at `turn` of the town's round, or after it the first whose heroes may be of the
/// level that the mine asks; null in a town without townsfolk.
Ref<CityPlayerDB> townspersonFor(const RecordList<CityPlayerDB>& townsfolk, std::size_t turn,
                                 const MineralResDB& mine);
/// A thief or a slave at a mine, until `endTime`.
Ref<StealPlayerMineralInfoDB> raidBy(Ref<PlayerIdDB> who, MineTeam team, int endTime);
/// Begins an occupation of four hours at `start`, without thief and slaves.
void occupy(MineralResDB& mine, Ref<PlayerIdDB> who, MineTeam team, int start);
/// A claim that a world kept from before renewed for one whom the guild lists as away passes to a
/// townsperson in the game who is not robbing the mine, once no band of a player's serves there.
void passKeptClaim(Visit& visit, MineralResDB& mine);
/// Leaves the mine to nobody.
void release(MineralResDB& mine);
/// The claim ends at `at`, or changes hands, before the hour of the bands held at the mine is out:
/// they go free with it, and their owners hear so, and are told their lists anew. To be called
/// once the claim is paid, before it goes.
void freeHeldBands(Visit& visit, MineField& field, MineralResDB& mine, int at);
/// The name of the mine's kind, as the mines window shows it.
std::string kindName(const MineralResDB& mine);
/// What the mine yields in an hour: gold in the gold area, silver elsewhere.
int hourlyYield(const MineralResDB& mine);
/// What the full hours of an occupation yield by `until`, less what was stolen.
int claimYield(const MineralResDB& mine, int until);
/// What the slaves' service has added to the yield by `until`: a tenth of the hourly yield for
/// each hour that a slave served the occupation, those gone included.
int slaveBonus(const MineralResDB& mine, int until);
/// What an occupation earns its occupier by `until`: its yield and its slaves' bonus.
int earnings(const MineralResDB& mine, int until);
/// A slave leaves the mine at `at`, and what it served is kept for the occupier.
void dismiss(MineralResDB& mine, const Ref<StealPlayerMineralInfoDB>& slave, int at);
/// Hands a player the silver or gold of a mine: told at once if the player is connected, by
/// whichever client.
void credit(Visit& visit, EntityId player, const MineralResDB& mine, int amount);
/// Tells the client a word of the mines, by the server's prompt, at once or, after another word
/// of the mines, once that one has stood; meanwhile it is kept for the player, to be told at the
/// next entry should the client go first. While the player fights on that client the word waits
/// until the fight's result is up.
void say(Visit& client, MineField& field, int prompt, std::vector<std::string> words);
/// The client's fight has just ended, and what its end brings about at the mines is yet to be
/// told: the words of the mines to that client wait until the fight's result is up, as those that
/// fall due during a fight do.
void holdWordsForTheFightsResult(Visit& client, MineField& field);
/// Tells a player how a raid or a hold went, by the server's prompt, through the player's own
/// client whichever client's request or wake has brought the mines up to the clock. A player who
/// is away is told as it comes in again; the log keeps the fight meanwhile. `at` is when what it
/// tells came about: while the mines are brought up to the clock, the words wait to be told in
/// that order.
void tellPlayer(Visit& visit, MineField& field, EntityId player, int prompt,
                std::vector<std::string> words, int at);
/// Tells the player what was kept for it to hear: how its raids went while it was away, and what
/// its own last fight brought beside the outcome that the fight's end shows.
void tellUntold(Visit& visit, MineField& field);
/// The holder has caught the mine's thief at `at`: its band serves the mine for an hour from then,
/// and its owner hears who holds it.
void holdRaid(Visit& visit, MineField& field, MineralResDB& mine, int at);
/// The thief leaves the mine at `at`, as its raid runs out or is cut short because the claim
/// ends or changes hands, and takes from the claim its haul: half an hour's yield for a whole
/// raid, its part of that for one cut short. It hears what its band brought back.
void endRaid(Visit& visit, MineField& field, MineralResDB& mine, int at);
/// Pays the occupier what the claim has earned by `until`, when it ends or is lost in a fight,
/// and says what it brought. A claim that `takenBy` has taken in a fight says who took it, also
/// when it has brought nothing.
void payClaim(Visit& visit, MineField& field, const MineralResDB& mine, int until,
              const PlayerIdDB* takenBy = nullptr);

/// The mine of that id, or null.
Ref<MineralResDB> findMine(MineField& field, int id);
Mines heldBy(MineField& field, EntityId player);
/// The mines where the player steals or serves.
Mines raidedBy(MineField& field, EntityId player);
/// Five different heroes that the player owns, none busy at another mine (but in `ownTeam`) nor
/// below the mine's level.
bool isFitTeam(Visit& visit, MineField& field, const MineralResDB& mine,
               const std::vector<int>& roleIds, const RecordList<RoleSimpleDB>* ownTeam = nullptr);
/// Writes a fight into the log, which keeps the last thirty: one to take a mine, an occupier's
/// against a thief, or a held band's rising.
void record(MineField& field, const PlayerIdDB& attacker, const PlayerIdDB& defender, int mineId,
            int time);
/// Tells the client of a mine that has changed and of the player's lists; and when it will next
/// hear of them.
void tell(Visit& visit, MineField& field, const Ref<MineralResDB>& mine);
/// Notes the page of mines sent to the client, which is told of what ends there as it ends.
void show(Visit& visit, MineField& field, const Mines& page);
/// Whether the player has reached the mines.
bool isOpen(Visit& visit);

}  // namespace pelor::sandbox::mines
