#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>

#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetGoldGroupData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LongRun.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::test {
namespace {

class LongSession : public testing::Test, public Journey {
 protected:
  /// Moves the servers' clock on to the next time of day at that local hour and minute.
  void advanceTo(int hour, int minute) {
    const auto at = Common::localTime(static_cast<double>(sandbox.game->world.nowMillis()));
    const int now = at.hour * 60 + at.minute;
    int minutes = (hour * 60 + minute - now + 24 * 60) % (24 * 60);
    if (minutes == 0) minutes = 24 * 60;
    sandbox.game->advance(std::chrono::minutes(minutes));
    wait(1);
  }
};

/// The whole run takes minutes under the sanitizers, so it runs only when PELOR_LONG_RUN is set;
/// the short one keeps the proportions.
RunMix mixOfThisRun() {
  if (std::getenv("PELOR_LONG_RUN")) return {.openings = 200, .fights = 50, .reconnects = 20};
  return {.openings = 20, .fights = 1, .reconnects = 2};
}

// Windows, fights and reconnections give back what they take. A round of each once comes first,
// which fills the sheets, the art that stays with the hall and the managers made on first use;
// the counts are taken after it with the resource cache swept. The same round closes the run, so
// that what the last fight or the last window keeps on purpose is the same at both counts, and
// only what piled up during the run makes a difference.
TEST_F(LongSession, WindowsFightsAndReconnectionsLeaveAsManyObjectsAndTexturesAsThereWere) {
  enterAsVeteran();
  LongRun run(*this);
  run.round();
  const LiveCounts before = run.walk().settledCounts();

  const RunMix mix = mixOfThisRun();
  const auto start = std::chrono::steady_clock::now();
  run.play(mix);
  run.round();
  const LiveCounts after = run.walk().settledCounts();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(after.holdsNoMoreThan(before)) << after << " after " << before;
  std::printf(
      "%d openings, %d fights of each of %zu kinds and %d reconnections in %.0f s: %s "
      "before, %s after\n",
      mix.openings, mix.fights, LongRun::fightKinds().size(), mix.reconnects, spent.count(),
      testing::PrintToString(before).c_str(), testing::PrintToString(after).c_str());
}

/// What the client holds of the veteran's day.
struct DayCounts {
  int trialsLeft = 0;
  int boss = 0;
  int arenaFights = 0;
  std::size_t canyonSquares = 0;
  int liveness = 0;
  bool signedIn = false;
  int loginRewardTaken = 0;
  int supplies = 0;
  std::size_t goldGroupsJoined = 0;

  bool operator==(const DayCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DayCounts& day) {
  return out << "trials left " << day.trialsLeft << ", boss " << day.boss << ", arena fights "
             << day.arenaFights << ", canyon squares " << day.canyonSquares << ", liveness "
             << day.liveness << ", signed in " << day.signedIn << ", login reward taken "
             << day.loginRewardTaken << ", supplies " << day.supplies << ", gold groups joined "
             << day.goldGroupsJoined;
}

constexpr int trial = 1;

DayCounts heldByTheClient() {
  const auto data = Global::dataMgr();
  const auto player = data->player();
  return {
      .trialsLeft = data->getDailyActivityCombatRemainTimes(trial),
      .boss = data->getCurrentBossChallengeId(),
      .arenaFights = player->ArenaCombatTime,
      .canyonSquares = player->CanyonPassLevel.size(),
      .liveness = data->dailyLiveness(),
      .signedIn = player->isSignIn,
      .loginRewardTaken = data->sevenLoginGetState(),
      .supplies = player->SupplyTimes,
      .goldGroupsJoined = player->GoldGroup.size(),
  };
}

// The play modes' day, and with it every counter of the day, turns at 04:00 local time, when the
// client says that they do; not at midnight. The long session runs from the evening through the
// night, and the counters that the veteran has used are given back at 04:00 while it plays on,
// with no new entry.
TEST_F(LongSession, TheDayCountersRollOverAtFourInTheMorningAndNotAtMidnight) {
  reachLogin();
  advanceTo(23, 0);
  enterAsVeteran();
  LongRun run(*this);
  run.round();
  const LiveCounts before = run.walk().settledCounts();
  const int trials = Global::dataMgr()->getDailyActivityCombatRemainTimes(trial);
  ASSERT_GT(trials, 1);

  // A day's use of each: a trial fought, the arena's fights, two canyon squares, liveness, the
  // sign-in and the seven-day reward, two supplies and a gold group; a new entry brings those that
  // the servers only tell at entry.
  int shopDaysBegun = 0;
  const auto owner = make<Object>();
  const auto use = [&] {
    for (const char* line :
         {"challenges.counter 1 1", "arena.set 0 0", "canyon.set 1 2", "deeds.liveness 40",
          "signin.month 3 1", "login.days 2 1", "guild.supply 2"}) {
      sandbox.game->controls.actLine(line);
    }
    std::optional<int> joined;
    Global::rpc()
        ->JoinGoldGroup(SheetGoldGroupData::getDatas().front()->ID)
        .callback(owner, [&](int result) { joined = result; });
    waitUntil([&] { return joined.has_value(); });
    ASSERT_EQ(*joined, 0);
    run.reconnect();
    wait(1);
    // The shops' refreshes of the day are told as a new day's, to whichever shop is open.
    Global::dataMgr()->on(GameEvent::UPDATE_SHOP_REFRESH_TIMES, owner, [&] { ++shopDaysBegun; });
  };
  const DayCounts fresh{
      .trialsLeft = trials,
      .arenaFights = 5,
      .canyonSquares = 0,
      .liveness = 0,
      .signedIn = false,
      .loginRewardTaken = 0,
      .supplies = 0,
      .goldGroupsJoined = 0,
  };
  const DayCounts used{
      .trialsLeft = trials - 1,
      .arenaFights = 0,
      .canyonSquares = 2,
      .liveness = 40,
      .signedIn = true,
      .loginRewardTaken = 1,
      .supplies = 2,
      .goldGroupsJoined = 1,
  };
  const auto withBoss = [](DayCounts day, int boss) {
    day.boss = boss;
    return day;
  };

  use();
  const int bossOfTheEvening = Global::dataMgr()->getCurrentBossChallengeId();
  ASSERT_EQ(heldByTheClient(), withBoss(used, bossOfTheEvening));
  advanceTo(0, 30);
  EXPECT_EQ(heldByTheClient(), withBoss(used, bossOfTheEvening)) << "after midnight";
  EXPECT_EQ(shopDaysBegun, 0) << "after midnight";

  const RunMix mix = mixOfThisRun();
  // Half of the run between midnight and 04:00, half after.
  const RunMix half{.openings = mix.openings / 2,
                    .fights = std::max(1, mix.fights / 2),
                    .reconnects = mix.reconnects / 2};
  run.play(half);
  use();
  ASSERT_EQ(heldByTheClient(), withBoss(used, Global::dataMgr()->getCurrentBossChallengeId()));
  advanceTo(4, 0);
  const int bossOfTheDay = sandbox::bossOfDay(sandbox::playDay(sandbox.game->world));
  EXPECT_EQ(heldByTheClient(), withBoss(fresh, bossOfTheDay)) << "at 04:00";
  EXPECT_EQ(shopDaysBegun, 1) << "at 04:00";

  run.play(half);
  run.round();
  const LiveCounts after = run.walk().settledCounts();
  EXPECT_TRUE(after.holdsNoMoreThan(before)) << after << " after " << before;
}

}  // namespace
}  // namespace pelor::test
