#pragma once

#include <map>
#include <vector>

#include "game/records/ArenaMessageDB.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/LadderMessageDB.h"

namespace pelor::sandbox {

class Visit;
struct Character;
struct World;

/// A fight of a log as its replay plays it again: the seed, and both sides as they fought.
struct Recording {
  int seed = 0;
  Ref<ArenaPlayerDB> attacker;
  RecordList<CombatRoleDB> attackRoles;
  Ref<ArenaPlayerDB> defender;
  RecordList<CombatRoleDB> defendRoles;
  /// The ladder scores of the two sides, for a fight of the ladder.
  int attackerScore = 0;
  int defenderScore = 0;
};

/// A character's arena: its log, its own challenges and the challenges of others against its
/// defence, oldest first, as many as the client keeps; and the ranking as the character sees it.
///
/// The townsfolk hold odd ranks from 1, the higher the level the better the rank, each where no
/// hero of its defence stands above its own level, until the player takes one of them; every rank
/// that nobody holds is a robot's, of the level of its defence's heroes.
struct ArenaLog {
  RecordList<ArenaMessageDB> messages;
  /// The replay id of the next fight.
  int nextVideo = 1;
  /// The character's rank; 0 until the character first looks at the arena.
  int rank = 0;
  /// The ranks of the townsfolk whom the player has passed, by their place among the townsfolk.
  std::map<int, int> folkRanks;
  /// The ladder's fights of the player's teams, oldest first, all of them.
  RecordList<LadderMessageDB> ladderMessages;
  /// The fights of both logs by their replay ids, for as long as their lines stay.
  std::map<int, Recording> recordings;
};

/// The requests of the ladder that are no fights, and what it sends at entry.
void serveLadder(Visit& visit);
void enterLadder(Visit& visit);
/// Ends a ladder fight of the team of that index: its points, fights and streak, and the log, whose
/// replay plays `recording` again.
int endLadderFight(Visit& visit, int teamIndex, bool won, Recording recording);
/// Takes a fight of that team and starts its rest; a code of refusal, or 0.
int checkLadderFight(Visit& visit, int teamIndex);

/// The player whom every ladder fight meets, matched to the team that fights: a player of its
/// heroes' level, whose own five stand as its heroes do but wear nothing, and so scored. The
/// ranking lists her as she meets the first team, with the points that she keeps.
struct LadderRival {
  Ref<ArenaPlayerDB> player;
  RecordList<CombatRoleDB> band;
};
LadderRival ladderRival(const Character& character, int teamIndex);
/// The points of a new team, and the rival's, and what a fight won or lost moves.
inline constexpr int ladderStartPoints = 1200;
inline constexpr int ladderWinPoints = 15;
inline constexpr int ladderLossPoints = -10;

/// The rank of a newcomer's first look at the arena, and the veteran's.
inline constexpr int newcomerArenaRank = 60;
inline constexpr int veteranArenaRank = 12;
/// The arena's fights of a day, given again when the play day turns.
inline constexpr int arenaTriesPerDay = 5;
/// The fights of each ladder team in a day, given again when the play day turns.
inline constexpr int ladderFightsPerDay = 5;
/// The heroes of a ladder team, and the least level of each.
inline constexpr int ladderTeamHeroes = 5;
inline constexpr int ladderHeroLevel = 50;
/// How long the player must wait after a challenge, in seconds.
inline constexpr int arenaRestSeconds = 600;
/// The price of more challenges, and of skipping the wait.
inline constexpr int arenaPrice = 50;
inline constexpr int arenaChallengesBought = 5;
/// The lowest VIP level that may skip the wait.
inline constexpr int arenaSkipVip = 3;

/// The character's rank, given on the first look.
int arenaRank(Character& character);
/// The band of the defence at that rank that a player of that level challenges: four fresh heroes,
/// of a level or two near the newcomer's rank, so that a newcomer's first band beats them, and of
/// more levels the better the rank, never less than a twelfth of the player's level. A rival's
/// defence shows it.
RecordList<CombatRoleDB> arenaDefenceBand(int playerLevel, int rank);
/// The defence that the townsperson at that place fields, wherever it stands: its own heroes, the
/// band of the rank that its level earns, none of them above its level.
RecordList<CombatRoleDB> arenaFolkBand(int playerLevel, int place);
/// The defence that the holder of a rank other than the character's own fields as the character
/// sees it: a townsperson's own, or the rank's band that a robot holds.
RecordList<CombatRoleDB> arenaHolderBand(const Character& character, int rank);
/// The heroes of the character's arena defence: its saved line-up, or its first five heroes.
std::vector<int> arenaDefence(const Character& character);
/// The heroes who defend the character and those who challenge for it, where it has saved none,
/// and until its first look at the arena whatever it has saved: its first five, saved as its
/// defence and its attack line-up and told to the client, whose arena window shows the saved
/// defence from its first opening and whose line-up for a challenge starts from the saved attack.
void keepArenaLineUps(Visit& visit);
/// The combat score of that defence, as the arena window sums it.
int arenaDefenceScore(const Character& character);
/// The holder of a rank as the character sees it: a townsperson, the character itself, or a
/// robot with the empty id.
Ref<ArenaPlayerDB> arenaHolder(Visit& visit, int rank);
/// After a won challenge of a better rank: the two swap.
void takeArenaRank(Visit& visit, int rank);
/// The rank of the townsperson at that place among the townsfolk.
int folkArenaRank(const ArenaLog& log, int place);
/// The place among the townsfolk of the one who holds that rank, or -1.
int arenaFolkAt(const ArenaLog& log, int rank);
/// After a defence lost to the townsperson at that place: when it held a worse rank, the two swap.
void yieldArenaRank(Character& character, int place);
/// The requests of the arena's window that are no fights.
void serveArenaRanks(Visit& visit);

/// Gives the veteran a few fights in the log, the last of them unread.
void startVeteranArena(World& world, int serverId, Character& veteran);
/// Sends the arena log at each entry.
void enterArena(Visit& visit);
/// A townsperson challenges the player's defence with the defence of its own rank, and the player
/// finds it in the log, unread. The fight is played out; every other challenger is of a worse rank
/// than the player's, while any townsperson is.
void townsfolkChallenge(Visit& visit);

}  // namespace pelor::sandbox
