#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/records/CombatRoleDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "tools/sandbox/game/Visit.h"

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
  /// Set for the fights whose outcome the server settles: the sandbox plays them itself, and the
  /// outcome that the client reports counts for nothing.
  Ref<sim::CombatInfo> seeded;
  Ending onWin = nullptr;
  Ending onLoss = nullptr;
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
/// The heroes set up for a fight as the server sends them, each with all its properties.
RecordList<CombatRoleDB> combatRoles(Visit& visit, std::span<const int> roleIds);
/// A unit of the role sheet set up as a hero of another player, at its own level or at `level`.
Ref<CombatRoleDB> opponentRole(int roleId, int level = 0);
/// Enemies taken from a level's last wave, as the modes of several fights carry them.
RecordList<RoleDyncDB> levelEnemies(int levelId);
/// Five heroes of another player's band, at about that level.
RecordList<CombatRoleDB> opponentBand(int level);
/// The first level of the campaign, or 0 if the sheets have none.
int firstCampaignLevel();

/// A seed for a fight that the server settles. The sandbox's seeds repeat from one start to the
/// next, so that a journey's fights do too.
int drawSeed(Visit& visit);

/// Plays a fight that the server has seeded to its end, and gives its outcome: 1 won, 2 lost.
int playOut(const Ref<sim::CombatInfo>& info);

/// Starts a fight of that kind for the player, with the heroes that fight it.
Fight& beginFight(Visit& visit, int sceneType, int levelId, std::vector<int> heroes);

// Each serves one group of fights, in a file of its own.
void serveLevels(Visit& visit);
void serveModes(Visit& visit);
void servePvp(Visit& visit);

}  // namespace pelor::sandbox
