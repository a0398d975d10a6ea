#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetGoldGroupData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LongRun.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::test {
namespace {

constexpr int eliteLevel = 10000;
constexpr int towerPassed = 5;
constexpr int ladderFightsLeft = 2;
/// The deep area's mines cost gold, not power.
constexpr int deepArea = 3;
constexpr std::size_t teamSize = 5;
constexpr int mostExtensions = 2;

/// Five heroes that no mine holds.
std::vector<int> heroesFreeOfTheMines() {
  const auto& busy = Global::mineralMgr()->isInCombatRoleList();
  std::vector<int> heroes;
  for (const auto& hero : Global::roleMgr()->rolesList()) {
    if (heroes.size() < teamSize && std::ranges::count(busy, hero->RoleId.value()) == 0)
      heroes.push_back(hero->RoleId.value());
  }
  return heroes;
}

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

  /// The rift's and the tower's state as their windows ask for it.
  void askTheRuns() {
    Global::normalMgr()->requestTimeRiftInfo();
    Global::normalMgr()->RequestClimbInfo({owner_, [](int) {}});
    wait(1);
  }

  /// A mine of the veteran's, extended today, that lasts until after the next 04:00: the one that
  /// ends last, extended as far as it needs and at least once, or else a free mine taken in its
  /// place and extended. The mix gives up the mines and takes a new one whenever it needs one for a
  /// thief to rob, so the one that ends last may be a new one that lasts without an extension.
  void holdAnExtendedMine() {
    const auto mines = Global::mineralMgr();
    const int until =
        static_cast<int>(sandbox::nextPlayDayStartMillis(sandbox.game->world) / 1000) + 30 * 60;
    const auto lasting = [&] {
      Ref<MineralResDB> last;
      for (const auto& mine : mines->selfMineralInfo()) {
        if (!last || mine->OccupationPlayer->EndTime > last->OccupationPlayer->EndTime) last = mine;
      }
      return last;
    };
    mines->getSelfMineralInfo();
    wait(1);
    auto mine = lasting();
    for (int extension = 0;
         extension < mostExtensions && mine &&
         (mine->OccupationPlayer->EndTime < until || mine->OccupationPlayer->DelayTime == 0) &&
         mine->OccupationPlayer->DelayTime < mostExtensions;
         ++extension) {
      mines->extendedOccupy(mine->ID);
      wait(1);
      mine = lasting();
    }
    if (!mine || mine->OccupationPlayer->EndTime < until) {
      // The others are given up, so that the band has heroes left for the mines' fights.
      const auto held = mines->selfMineralInfo();
      for (const auto& other : held) mines->cancelOccupyMineral(other->ID);
      mines->getMineralInfoByIndex(0, deepArea);
      wait(1);
      const auto& page = mines->mineralList();
      const auto free = std::ranges::find_if(page, [](const auto& m) { return m->State == 0; });
      ASSERT_NE(free, page.end());
      mines->OccupyMineral((*free)->ID, heroesFreeOfTheMines());
      wait(1);
      mine = lasting();
      ASSERT_TRUE(mine);
      mines->extendedOccupy(mine->ID);
      wait(1);
    }
    ASSERT_GT(mine->OccupationPlayer->DelayTime, 0);
    ASSERT_GE(mine->OccupationPlayer->EndTime, until);
  }

 private:
  Ref<Object> owner_ = make<Object>();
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
// only what piled up or went during the run makes a difference. The sandbox serves from the
// client's thread, and its world is counted apart: over the mix's hours of its clock the steals
// and slaveries at its mines end and their teams go, which would hide as many objects of a leak.
// The guild dungeon's fight ends the event that it opens, whose end would otherwise fill the
// guild's storehouse only in the next round.
TEST_F(LongSession, WindowsFightsAndReconnectionsLeaveAsManyObjectsAndTexturesAsThereWere) {
  enterAsVeteran();
  LongRun run(*this);
  run.round();
  const LiveCounts before = run.walk().settledCounts();
  // Counted with the client's, the world's own comings and goings would hide a leak or make one.
  ASSERT_GT(before.sandboxObjects, 0u) << "the sandbox's world is not counted apart";

  const RunMix mix = mixOfThisRun();
  const auto start = std::chrono::steady_clock::now();
  run.play(mix);
  run.round();
  const LiveCounts after = run.walk().settledCounts();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(after.holdsAsManyAs(before)) << after << " after " << before;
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
  int expeditionResets = 0;
  int riftResets = 0;
  int towerPassed = 0;
  bool eliteLevelReset = false;
  bool mineExtended = false;
  bool minesStolenOrBought = false;
  int ladderFights = 0;

  bool operator==(const DayCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DayCounts& day) {
  return out << "trials left " << day.trialsLeft << ", boss " << day.boss << ", arena fights "
             << day.arenaFights << ", canyon squares " << day.canyonSquares << ", liveness "
             << day.liveness << ", signed in " << day.signedIn << ", login reward taken "
             << day.loginRewardTaken << ", supplies " << day.supplies << ", gold groups joined "
             << day.goldGroupsJoined << ", expedition resets " << day.expeditionResets
             << ", rift resets " << day.riftResets << ", tower passed " << day.towerPassed
             << ", elite level reset " << day.eliteLevelReset << ", mine extended "
             << day.mineExtended << ", mines stolen or bought " << day.minesStolenOrBought
             << ", ladder fights " << day.ladderFights;
}

constexpr int trial = 1;
DayCounts heldByTheClient() {
  const auto data = Global::dataMgr();
  const auto player = data->player();
  const auto levels = Global::normalMgr();
  const auto elite = levels->getEliteLevelsById(eliteLevel);
  const auto& held = Global::mineralMgr()->selfMineralInfo();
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
      .expeditionResets = levels->resetExpeditionTime(),
      .riftResets = levels->resetTimeRiftTime(),
      .towerPassed = levels->climbLevelId(),
      .eliteLevelReset = elite && elite->ResetTimes > 0,
      .mineExtended = std::ranges::any_of(
          held, [](const auto& mine) { return mine->OccupationPlayer->DelayTime > 0; }),
      .minesStolenOrBought = player->MineralStealTimes > 0 || player->MineralBuyTimes > 0,
      .ladderFights = player->LadderTeamList.at(0)->Times,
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
    // Runs under way, which a reset begins again; a tower climbed part way; two of the ladder's
    // fights; an elite level reset; more steals bought.
    for (const std::string& line :
         std::vector<std::string>{"expedition.set 3 1", "timerift.set 3 1",
                                  "tower.set " + std::to_string(towerPassed) + " 20",
                                  "ladder.set " + std::to_string(ladderFightsLeft)}) {
      sandbox.game->controls.actLine(line);
    }
    std::optional<int> reset;
    Global::rpc()->ResetEliteLevel(eliteLevel).callback(owner, [&](int result) { reset = result; });
    std::optional<int> bought;
    Global::rpc()->BuyMinarelStealTimes().callback(owner, [&](int result) { bought = result; });
    waitUntil([&] { return reset.has_value() && bought.has_value(); });
    ASSERT_EQ(*reset, 0);
    ASSERT_EQ(*bought, 0);
    run.reconnect();
    wait(1);
    // The day's first reset of each run, which the client learns from the runs' replies.
    const auto levels = Global::normalMgr();
    levels->requestExpeditionInfo();
    levels->requestTimeRiftInfo();
    wait(1);
    if (levels->resetExpeditionTime() == 0) levels->ResetExpedition({owner, [](bool) {}});
    if (levels->resetTimeRiftTime() == 0) levels->ResetTimeRift({owner, [](bool) {}});
    askTheRuns();
    holdAnExtendedMine();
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
      .expeditionResets = 0,
      .riftResets = 0,
      .towerPassed = 0,
      .eliteLevelReset = false,
      .mineExtended = false,
      .minesStolenOrBought = false,
      .ladderFights = 5,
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
      .expeditionResets = 1,
      .riftResets = 1,
      .towerPassed = towerPassed,
      .eliteLevelReset = true,
      .mineExtended = true,
      .minesStolenOrBought = true,
      .ladderFights = ladderFightsLeft,
  };
  const auto withBoss = [](DayCounts day, int boss) {
    day.boss = boss;
    return day;
  };

  use();
  const int bossOfTheEvening = Global::dataMgr()->getCurrentBossChallengeId();
  ASSERT_EQ(heldByTheClient(), withBoss(used, bossOfTheEvening));
  advanceTo(0, 30);
  askTheRuns();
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
  // No push tells of the rift's and the tower's new day: the client learns it from their replies.
  EXPECT_EQ(Global::normalMgr()->resetTimeRiftTime(), 1) << "at 04:00, before the rift's reply";
  EXPECT_EQ(Global::normalMgr()->climbLevelId(), towerPassed) << "at 04:00, before the tower's";
  askTheRuns();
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
