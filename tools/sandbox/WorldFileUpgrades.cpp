#include "tools/sandbox/WorldFileUpgrades.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "tools/sandbox/WorldFileVersions.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Welfare.h"

namespace pelor::sandbox {
namespace {

/// Older files lost the monthly sign-in's count. What is kept proves one claim at least: a last
/// claim on a day of the month counted. More would skip rewards never given, so the count is one
/// then, and none otherwise.
void countSignInsOnce(World& world) {
  using namespace std::chrono;
  for (const auto& [key, character] : world.characters) {
    const auto found = world.signIns.find(key);
    int count = 0;
    if (found != world.signIns.end() && found->second.signInDay >= 0) {
      const year_month_day date{sys_days{days{found->second.signInDay}}};
      const int month = static_cast<int>(date.year()) * 12 +
                        static_cast<int>(static_cast<unsigned>(date.month())) - 1;
      if (month == found->second.signInMonth) count = 1;
    }
    character->player->SignInTimes = count;
  }
}

/// A kept run's score less the 120 points that each run began with then, so that only its draws
/// count.
void scoreLimitedRunsFromNothing(World& world) {
  constexpr int oldFirstScore = 120;
  for (const auto& [key, character] : world.characters) {
    if (character->limitScore)
      character->limitScore = std::max(0, *character->limitScore - oldFirstScore);
  }
}

/// Older files kept not which homecoming the rewards that each character took are of. The last
/// day's reward tells it when its play day was over before the homecoming under way began: they
/// are of that one, and go at the next entry. Otherwise they are of the homecoming under way, so
/// that none is given twice; and as those files carried the days taken from one homecoming into the
/// next, the days taken are no more than the homecoming under way has had play days until the last
/// one's, so that none is lost beyond what can't be told. A last day's reward of the play day that
/// runs across the homecoming's start counts as its first day's: it may have been taken before.
void placeHomecomingRewards(World& world) {
  constexpr std::int64_t millisPerDay = 24 * 60 * 60 * 1000;
  const int start = homecomingStartDay(world);
  const std::int64_t began = start * millisPerDay;
  const int day = playDay(world);
  for (const auto& [key, character] : world.characters) {
    Homecoming& home = character->homecoming;
    home.startDay = start;
    if (home.claimDay < 0 || home.claimDay > day) continue;
    const int daysAhead = home.claimDay - day;
    if (playDayStartMillis(world, daysAhead + 1) <= began) {
      home.startDay =
          homecomingStartDay(static_cast<int>(playDayStartMillis(world, daysAhead) / millisPerDay));
      continue;
    }
    int playDays = 0;
    while (playDayStartMillis(world, daysAhead - playDays + 1) > began) ++playDays;
    Player& player = *character->player;
    player.ActivityBackGetDayRewardDays =
        std::min<int>(player.ActivityBackGetDayRewardDays, playDays);
  }
}

}  // namespace

void upgradeOlderWorld(World& world, int version) {
  using namespace worldfile;
  if (version < keepsTheSignInCount) countSignInsOnce(world);
  if (version < limitedRunsFromNothing) scoreLimitedRunsFromNothing(world);
  if (version < salesAtTheWeekend && world.timedEvents)
    keepTheWeeksSaleToItsWeekend(*world.timedEvents);
  if (version < salesWithTheGoldShops && world.timedEvents)
    startTheWeeksSaleOnFriday(*world.timedEvents);
  if (version < keepsTheHomecomingsStart) placeHomecomingRewards(world);
  for (const auto& [key, character] : world.characters) {
    if (key.first != World::veteranServer) continue;
    if (version < veteransCaughtUp)
      catchUpVeteran(*character);
    else if (version < veteransGatheredSouls)
      gatherVeteransSoulStones(*character);
  }
}

}  // namespace pelor::sandbox
