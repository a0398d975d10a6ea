#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/records/CombatRoleDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Runs.h"

namespace pelor::sim {
struct CombatInfo;
}

namespace pelor::sandbox {

struct Fight;

/// What the end of a fight gives: it adds the rewards, and returns the value that the end shows
/// beside them (the stars of a campaign level, the change of a ladder score).
using Ending = int (*)(Visit& visit, const Fight& fight, int deathCount,
                       RecordList<ResourceDB>& rewards);

/// The fight that a player was last sent into, until its end has been reported.
struct Fight : Object {
  int sceneType = 0;
  int levelId = 0;
  /// What a won fight gives besides the level's own silver and experience: the drops that were
  /// shown falling from the enemies.
  RecordList<ResourceDB> drops;
  /// The role ids of the heroes who fight.
  std::vector<int> heroes;
  /// The guild mercenary who fights beside them; null for none.
  Ref<GuildMercenaryDB> mercenary;
  /// Set for the fights whose outcome the server settles: the sandbox plays them itself, and the
  /// outcome that the client reports counts for nothing.
  Ref<sim::CombatInfo> seeded;
  Ending onWin = nullptr;
  Ending onLoss = nullptr;
  /// What the client reported at the end of the fight as the heroes' and the enemies' states:
  /// (role id, hit points in 1/10000, energy) triples, for the modes whose fights carry on.
  std::vector<int> reportedHeroes;
  std::vector<int> reportedEnemies;
  /// The connection that the fight was begun on: a client that has come in again since is no
  /// longer in it.
  Weak<Visit> client;
};

/// Codes that fight requests answer with.
inline constexpr int refused = -1;
/// The level has no tries left today.
inline constexpr int noTriesLeft = 2;

// Line-ups.

/// The owned heroes of the saved line-up of that configuration type, in slot order. Without a saved
/// one, the first five heroes that the player owns.
std::vector<int> savedLineUp(Visit& visit, int configType);
/// The heroes of a line-up that the client names, if it holds one to five heroes that the player
/// owns, none twice, with 0 for an empty slot.
std::optional<std::vector<int>> ownedLineUp(Visit& visit, const std::vector<int>& roleIds);
/// The heroes set up for a fight as the server sends them, with all that their combat scores
/// count, as the client sums them: the properties of their level, stars, quality, worn equipment,
/// passive spells and the mount, the account's equipment, talents, gems, fate partners, life
/// stones, role talents and awakening, and the spell levels that their stars add. Every mode's
/// fights field these, so that a fight goes as the scores say.
RecordList<CombatRoleDB> combatRoles(Visit& visit, std::span<const int> roleIds);
RecordList<CombatRoleDB> combatRoles(const Character& character, std::span<const int> roleIds);
/// A hero set up for a fight by its record alone, without a mount, as a townsperson's is.
Ref<CombatRoleDB> recordedRole(const Role& hero);
/// The character's hero's combat score, from all that adds to its properties, as the client counts
/// it; 0 for a hero that the sheets lack.
int combatScore(const Ref<Role>& hero, const Character& character);
/// The same of a hero set up for a fight.
int combatScore(const CombatRoleDB& role);
/// The sum of a band's, which a card that shows the band gives as its score.
int combatScore(const RecordList<CombatRoleDB>& band);
/// A unit of the role sheet set up as a hero of another player, at its own level or at `level`; a
/// fresh one at its first quality, as a hero that has not been evolved; with `stars`, raised to
/// them and evolved as many qualities further as it gained stars.
Ref<CombatRoleDB> opponentRole(int roleId, int level = 0, bool fresh = false, int stars = 0);
/// Enemies taken from a level's last wave, as the modes of several fights carry them.
RecordList<RoleDyncDB> levelEnemies(int levelId);
/// Five heroes of another player's band, at about that level; a fresh band has four, one-star
/// heroes that have not been evolved, as a newcomer's first are, with a place left empty.
RecordList<CombatRoleDB> opponentBand(int level, bool fresh = false);
/// The same five heroes, each at the level, quality and spell levels of `model` and with its stars
/// (at least their first): a band matched to a player's team of heroes that stand so.
RecordList<CombatRoleDB> matchedBand(const Role& model);
/// The first level of the campaign, or 0 if the sheets have none.
int firstCampaignLevel();

/// A seed for a fight that the server settles. The sandbox's seeds repeat from one start to the
/// next, so that a journey's fights do too.
int drawSeed(Visit& visit);
int drawSeed(World& world);

/// Plays a fight that the server has seeded to its end, and gives its outcome: 1 won, 2 lost.
int playOut(const Ref<sim::CombatInfo>& info);

/// Starts a fight of that kind for the player, with the heroes that fight it.
Fight& beginFight(Visit& visit, int sceneType, int levelId, std::vector<int> heroes);
/// The silver of a won fight of a mode that has no level of its own.
int modeSilver(const Visit& visit);
/// An `Ending` that gives that silver.
int winMode(Visit& visit, const Fight& fight, int deathCount, RecordList<ResourceDB>& rewards);
/// Gives the player a reward of a fight, or of a box: the heroes share what is for heroes.
void giveResource(Visit& visit, std::span<const int> heroes, const ResourceDB& reward);
/// Counts won fights, a fought one or each run of a sweep alike, for all that counts them: the
/// day's deeds (the daily quests and the activity groups), the achievements and the black market,
/// which waits after wins that have just opened a shop by itself (`shopOpened`, from
/// `shopsAfterWin`).
void countWins(Visit& visit, int wins, bool shopOpened);

// Guild mercenaries.

/// A guild mercenary that a fight request names, and the silver that hiring it takes.
struct Hire {
  /// Null when the request names none.
  Ref<GuildMercenaryDB> mercenary;
  int price = 0;
  /// What it carries from the run's last fight; null when fresh.
  Ref<RoleDyncDB> state;
};
/// The mercenary that a fight request names (`owner` and `roleId`; the empty id and 0 for none),
/// beside those heroes, in a run that has hired `run` or outside one (null). Nothing when it cannot
/// come along: it is no mercenary of the player's guild's camp, or one of the player's own, or a
/// hero of the line-up, or the line-up fills its five places; the player has less silver than its
/// price; or the run has hired another, or has seen it fall. One hired for the run, or hired today,
/// comes along for nothing.
std::optional<Hire> hireFor(Visit& visit, EntityId owner, int roleId, std::span<const int> heroes,
                            const RunHire* run);
/// Takes the price from the player and adds it to what the mercenary has earned its owner; the
/// mercenary counts as hired today and, in a run, as the run's.
void hire(Visit& visit, const Hire& hired, RunHire* run);
/// The mercenary set up for a fight, with what it carries: a player's hero as its owner has made
/// it, a townsperson's as its record says.
Ref<CombatRoleDB> mercenaryRole(Visit& visit, const Hire& hired);
/// Takes the state that the client reported of the run's mercenary, if it fought.
void carryMercenary(RunHire& run, const Fight& fight);

// The runs of fights that carry on from one another.

/// Begins the day's resets of the runs, and the tower's climb, again when the server's day has
/// changed since they began, and tells the client of the expedition's.
void followRunsDay(Visit& visit);
/// At each entry: so at once, and at each of the server's midnights until the visit ends.
void enterRuns(Visit& visit);
/// Makes `handler` the one for the request R of a run, after the run's day has caught up with the
/// clock.
template <class R, class Handler>
void onToday(Visit& visit, Handler handler) {
  visit.on<R>([handler](Visit& v, const R& asked) {
    followRunsDay(v);
    handler(v, asked);
  });
}

// Codes that the requests of the runs answer with, besides `refused`.

/// No hero of the line-up is left standing; the client has a text for it.
inline constexpr int noHeroStanding = 2;
/// The day's resets are used up, and nothing stands in for one.
inline constexpr int noResetsLeft = 3;

/// Whether the feature of that window or action is open to the player, as its gate in the sheets
/// says: a feature without one is.
bool isFeatureOpen(const Visit& visit, int actionId);
/// The records of `states`, by role id.
RecordList<RoleDyncDB> carriedList(const CarriedStates& states);
/// The heroes of `roleIds` that have not fallen in the run.
std::vector<int> standing(std::span<const int> roleIds, const CarriedStates& states);
/// Those heroes set up for a fight, each with what it carries.
RecordList<CombatRoleDB> carriedRoles(Visit& visit, std::span<const int> roleIds,
                                      const CarriedStates& states);
/// Takes the states that the client reported of the heroes who fought.
void carryHeroes(CarriedStates& states, const Fight& fight);
/// Takes the states that the client reported of the enemies left standing after a lost fight: the
/// others have fallen. A report that names none of them leaves them as they were.
void carryEnemies(const RecordList<RoleDyncDB>& enemies, const Fight& fight);
/// Starts a fight that the server seeds and settles, against those defenders: it plays the same
/// fight when the client reports its end.
Fight& beginSeeded(Visit& visit, int sceneType, int combatType, std::vector<int> heroes,
                   RecordList<CombatRoleDB> defenders);

// Each serves one group of fights, in a file of its own.
void serveLevels(Visit& visit);
void serveModes(Visit& visit);
/// The guild mercenaries on offer for a fight.
void serveMercenaries(Visit& visit);
void servePvp(Visit& visit);
void serveExpedition(Visit& visit);
void serveTower(Visit& visit);
/// The mines, whose fights are among the others.
void serveMines(Visit& visit);

}  // namespace pelor::sandbox
