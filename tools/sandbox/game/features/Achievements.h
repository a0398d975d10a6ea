#pragma once

#include <map>
#include <set>

namespace pelor {
class Role;
}

namespace pelor::sandbox {

class Visit;

/// A character's achievements as the server counts them: the progress of each one not yet
/// claimed, by id. Claimed ones leave it.
struct AchievementBook {
  std::map<int, int> progress;
  /// The achievements claimed. One of the sheet that is neither open nor claimed opens at the next
  /// entry: one that the sample world has added since the book was started.
  std::set<int> claimed;
  /// Whether the achievements of the first entry have been set.
  bool started = false;
  /// The last play day (`playDay`) counted as a day in a guild; none before the first.
  int guildDay = -1;
};

/// The kinds of deed that the achievement sheet counts, by its trigger types.
namespace feats {
/// Heroes raised to the level `Arg1`, of whom `Arg2` are wanted.
constexpr int heroesOfLevel = 1;
/// Heroes raised to the quality `Arg1`, of whom `Arg2` are wanted.
constexpr int heroesOfQuality = 2;
/// Floors of the tower cleared, in the best climb, above the floor `Arg1`, of which `Arg2` are
/// wanted.
constexpr int towerFloors = 5;
/// Heroes summoned at the gambles.
constexpr int summons = 7;
/// The VIP level reached.
constexpr int vipLevel = 9;
/// Play days on which the player was in a guild.
constexpr int guildDays = 10;
/// Fights won, of any kind.
constexpr int fightsWon = 11;
/// Levels of the campaign passed for the first time.
constexpr int levelsPassed = 12;
/// The arena's place held, which must be `Arg1` or better.
constexpr int arenaPlace = 14;
}  // namespace feats

/// Counts `amount` more for the open achievements of that kind, and tells the client each change.
void countFeat(Visit& visit, int kind, int amount = 1);
/// The player has reached `value` of a standing (the VIP level, the arena's place): the open
/// achievements of that kind follow it, and the client hears of each change.
void reachFeat(Visit& visit, int kind, int value);
/// The best climb of the tower has cleared so many whole floors: the achievements of the floors
/// above theirs follow it.
void reachTowerFloors(Visit& visit, int floorsCleared);
/// Counts today as a day in a guild, once a play day, while the player is in one.
void countGuildDay(Visit& visit);
/// The hero has risen from that level and quality: counted for the achievements of heroes raised
/// so far, one for each that it has now reached.
void countHeroRaised(Visit& visit, const Role& hero, int levelBefore, int qualityBefore);
/// The player owns that designation from now on, and the client hears of it.
void grantDesignation(Visit& visit, int id);

}  // namespace pelor::sandbox
