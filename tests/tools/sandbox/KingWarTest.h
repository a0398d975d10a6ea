#pragma once

#include <chrono>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "game/records/CombatRoleDB.h"
#include "game/records/FlowerRecord.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/PlayerIdDB.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {

void serveKingWar(Visit& visit);

/// The sample world's sheets, loaded before the world is made, so that the bouts field heroes.
struct SampleSheets {
  test::TestRuntime runtime;
  test::TestContent content;
};

/// A player on the server's clock set to a day and hour of January 2030 (UTC, which is also the
/// time zone of the test's clock unless a test sets another).
class KingWarTest : public testing::Test, public SampleSheets, public SandboxClient {
 protected:
  using Champions = RecordList<KingsWarCombatPlayerDB>;
  using Supports = RecordList<FlowerRecord>;
  using Fights = RecordList<IntInt>;

  static constexpr int boutsUnderWay = 2;
  static constexpr int flowerItem = 99;

  KingWarTest() {
    serveKingWar(*visit);
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    // The bracket tells of bouts under way, as a test may have it.
    world.kingWars[World::newServer].showsBouts = true;
  }

  void at(int day, int hour, int minute = 0, unsigned inMonth = 1) {
    using namespace std::chrono;
    const auto time = sys_days(year(2030) / month(inMonth) / day) + hours(hour) + minutes(minute);
    world.clockOffsetMillis = 0;
    world.clockOffsetMillis =
        duration_cast<milliseconds>(time.time_since_epoch()).count() - world.nowMillis();
  }

  std::pair<int, Champions> bracket() {
    std::pair<int, Champions> answer{-100, {}};
    rpc->KingWarRequestChampionCombatInfo().callback(
        owner, [&](int code, const Champions& list) { answer = {code, list}; });
    flush();
    return answer;
  }

  Supports supports() {
    Supports found;
    rpc->KingWarRequestSupportInfo().callback(owner,
                                              [&](int, const Supports& list) { found = list; });
    flush();
    return found;
  }

  int sendFlower(int stage, EntityId champion) {
    int code = -100;
    rpc->KingWarFlower(stage, champion).callback(owner, [&](int result, const auto&) {
      code = result;
    });
    flush();
    return code;
  }

  Fights recordsOf(EntityId upper, EntityId lower) {
    Fights found;
    rpc->KingWarRequestCombatRecords(upper, lower)
        .callback(owner,
                  [&](int code, const Fights& list) { found = code == 0 ? list : Fights{}; });
    flush();
    return found;
  }

  struct Replay {
    int code = -100;
    int seed = 0;
    Ref<PlayerIdDB> attacker;
    RecordList<CombatRoleDB> attack;
    Ref<PlayerIdDB> defender;
    RecordList<CombatRoleDB> defence;
  };

  Replay replay(int video, int index) {
    Replay found;
    rpc->KingWarRequestCombatVedio(video, index)
        .callback(owner,
                  [&](int code, int seed, const Ref<PlayerIdDB>& attacker,
                      const RecordList<CombatRoleDB>& attack, const Ref<PlayerIdDB>& defender,
                      const RecordList<CombatRoleDB>& defence) {
                    found = {code, seed, attacker, attack, defender, defence};
                  });
    flush();
    return found;
  }

  /// How many champions went out at each stage, 1 for the winner.
  static std::map<int, int> stagesOf(const Champions& champions) {
    std::map<int, int> count;
    for (const auto& champion : champions) ++count[champion->stage];
    return count;
  }
};

}  // namespace pelor::sandbox
