/*
 * Sets up a small in-memory game and gives tests one-call helpers for its three kinds of runs:
 * expedition, time rift and tower. The constructor adds the sheet rows, creates a character and
 * subscribes to the server's pushes, which are kept as text in a shared list. A fight helper sends
 * its request, and end() delivers the reply and, if the fight began, reports how it ended.
 * Progress lives in the character, so successive calls in one test build on each other.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/sheets/SheetClimbLevelData.h"
#include "game/data/sheets/SheetExpeditionLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetTimeRiftLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/rules/GameEnums.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {

/// Six heroes, of whom the player owns all; an expedition and a time rift of two stages, and a
/// tower of two levels, the second of which ends its floor.
class RunsTest : public testing::Test, public SandboxClient {
 protected:
  using Enemies = RecordList<ExpeditionMonsterDB>;

  // Flags for the end of a fight. The fight helpers also accept 0, which leaves a begun fight
  // without a reported end.
  static constexpr int won = 1;
  static constexpr int lost = 2;
  static constexpr int slime = 901;
  // In milliseconds, 86,400,000. The product is worked out in int before it is widened, which one
  // day fits; 25 days written this way would overflow a 32-bit int.
  static constexpr std::int64_t oneDay = 24 * 60 * 60 * 1000;

  RunsTest() {
    for (int hero = 101; hero <= 106; ++hero) {
      sheets.add(SheetRoleData{
          .ID = hero, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .InitMp = 100});
      sheets.add(SheetPartnerInfoData{.RoleId = hero, .InitStarLevel = 1});
    }
    sheets.add(SheetRoleData{.ID = slime, .Level = 1, .RoleType = GameEnums::RoleType_Monster});
    // Only stage 1 names a reward and money; stage 2 keeps the defaults in those fields.
    sheets.add<SheetExpeditionLevelData>(
        {{.ID = 1, .RewardId = 500, .MoneyMul = 15000, .ExpeditionMoney = 30}, {.ID = 2}});
    sheets.add<SheetTimeRiftLevelData>({{.ID = 1, .RewardId = 501}, {.ID = 2}});
    // Both levels lead to level 900, so they are fought against the same enemies. Only the second
    // has a reward row, 502, which is how a test tells the floor's last level from the one before.
    sheets.add<SheetClimbLevelData>(
        {{.ID = 1, .LevelId = 900}, {.ID = 2, .LevelId = 900, .ShowRewardId = 502}});
    sheets.add(SheetLevelCombatData{.LevelId = 900, .SerialId = 1, .CombatId = 90});
    // Two rows for the same monster give two enemies with the same role id, so tests tell them
    // apart by position alone.
    sheets.add<SheetLevelMonsterData>(
        {{.CombatId = 90, .MonsterId = slime}, {.CombatId = 90, .MonsterId = slime}});
    sheets.add<SheetRewardData>({{.ID = 500, .rewardType = 7, .RewardId = 21, .RewardNum = 2},
                                 {.ID = 501, .rewardType = 1, .RewardNum = 700},
                                 {.ID = 502, .rewardType = 2, .RewardNum = 30},
                                 {.ID = 80030, .rewardType = 1, .RewardNum = 3000}});
    for (int level = 1; level <= 40; ++level) {
      sheets.add(
          SheetRoleLevelData{.Level = level, .PartnerLevel = level, .ExpeditionMoney = 1001});
      sheets.add(SheetPartnerLevelUpData{.Level = level});
    }
    sheets.add<SheetVipLevelData>(
        {{.Level = 0, .ResetTime = 1}, {.Level = 1, .ResetTime = 2, .ExpeditionAddition = 1000}});

    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    // Only 104 to 106 are added here, since 101 to 103 are expected to come with the character
    // just created.
    for (int hero = 104; hero <= 106; ++hero) visit->character->roles.push_back(newHero(hero));
    listen();
  }

  // Turns each push into one line of text, so a test can compare content and order together. An
  // expedition push at step 1, box 0, with one hero and two enemies reads "expedition 1 0
  // [101:7000:10] 2".
  void listen() {
    rpc->handle_UpdateExpeditionInfo(
        owner, [this](int step, int box, const RecordList<RoleDyncDB>& heroes,
                      const Enemies& enemies, const Ref<RoleDyncDB>& mercenary) {
          // Enemies appear only as a count, and the hired part is added only when the mercenary
          // reference is set.
          pushes.push_back("expedition " + std::to_string(step) + " " + std::to_string(box) + " [" +
                           statesOf(heroes) + "] " + std::to_string(enemies.size()) +
                           (mercenary ? " hired " + statesOf({mercenary}) : ""));
        });
    rpc->handle_UpdateTimeRiftInfo(
        owner, [this](int step, int box, const RecordList<RoleDyncDB>& heroes, const Enemies&) {
          pushes.push_back("rift " + std::to_string(step) + " " + std::to_string(box) + " [" +
                           statesOf(heroes) + "]");
        });
    rpc->handle_ClearExpeditionResetTimes(owner, [this] { pushes.emplace_back("clear resets"); });
    rpc->handle_CombatEnd(owner, [this](int flag, const auto&, int) {
      pushes.push_back("end " + std::to_string(flag));
    });
  }

  struct Entry {
    // Stays at -100 if the callback never ran, which keeps a lost reply distinct from success, 0.
    int code = -100;
    RecordList<CombatRoleDB> heroes;
    std::string enemies;
    std::string drops;
  };

  /// Asks for the expedition's fight and, if it begins, reports its end with those states.
  Entry expedition(int flag, std::vector<int> heroes = {}, std::vector<int> enemies = {},
                   EntityId mercenaryOwner = {}, int mercenaryRoleId = 0) {
    // The callback writes to this local by reference, so the reply has to arrive during the flush
    // in end(), while the local still exists. Hero and enemy states are flat triples in the order
    // statesOf prints them: {101, 7000, 10} is role 101 at HP rate 7000 with Mp 10.
    Entry entry;
    rpc->RequestExpeditionCombat(mercenaryOwner, mercenaryRoleId)
        .callback(owner, [&](int result, const RecordList<CombatRoleDB>& roles,
                             const Enemies& foes) { entry = {result, roles, statesOf(foes), ""}; });
    return end(entry, flag, heroes, enemies);
  }

  // Reports no enemy states, whatever the flag, and leaves the drops empty because this reply
  // carries none.
  Entry timeRift(int team, int flag, std::vector<int> heroes = {}) {
    Entry entry;
    rpc->RequestTimeRiftCombat(team).callback(
        owner, [&](int result, const RecordList<CombatRoleDB>& roles, const Enemies& foes) {
          entry = {result, roles, statesOf(foes), ""};
        });
    return end(entry, flag, heroes, {});
  }

  // Unlike the other two, this reply lists the drops as the fight begins, so they are filled in
  // even for a fight that is then lost.
  Entry tower(int flag, std::vector<int> heroes = {}, std::vector<int> enemies = {},
              EntityId mercenaryOwner = {}, int mercenaryRoleId = 0) {
    Entry entry;
    rpc->RequestClimbCombat(mercenaryOwner, mercenaryRoleId)
        .callback(owner,
                  [&](int result, const RecordList<CombatRoleDB>& roles,
                      const RecordList<RoleDyncDB>& foes, const RecordList<ResourceDB>& drops) {
                    entry = {result, roles, statesOf(foes), rewardsOf(drops)};
                  });
    return end(entry, flag, heroes, enemies);
  }

  // Takes the entry by reference because the pending callback fills the caller's object during the
  // first flush; a copy would still read -100. The result describes the fight as it began, so the
  // effects of its end must be read from the player, the runs or the pushes.
  Entry end(Entry& entry, int flag, const std::vector<int>& heroes,
            const std::vector<int>& enemies) {
    flush();
    // A refused fight has no end to report. The second flush delivers the report and whatever it
    // sets off before the test looks.
    if (entry.code == 0 && flag != 0) {
      rpc->LocalCombatEnd(flag, 0, heroes, enemies);
      flush();
    }
    return entry;
  }

  struct Box {
    int code = -100;
    std::string rewards;
    std::size_t enemies = 0;
  };

  Box openExpeditionBox() {
    Box box;
    rpc->OpenExpeditionBox().callback(
        owner, [&](int result, const RecordList<ResourceDB>& rewards, const Enemies& enemies) {
          box = {result, rewardsOf(rewards), enemies.size()};
        });
    flush();
    return box;
  }

  /// The code and the resets used after it.
  std::pair<int, int> resetExpedition() {
    std::pair<int, int> reset{-100, -100};
    rpc->ResetExpedition().callback(
        owner, [&](int result, int used, const Enemies&) { reset = {result, used}; });
    flush();
    return reset;
  }

  // Returns the code and the resets used, like resetExpedition(); both stay at -100 without a
  // reply.
  std::pair<int, int> resetTimeRift() {
    std::pair<int, int> reset{-100, -100};
    rpc->ResetTimeRift().callback(
        owner, [&](int result, int used, const Enemies&) { reset = {result, used}; });
    flush();
    return reset;
  }

  int saveTeam(int index, std::vector<int> heroes) {
    int code = -100;
    rpc->CreateTimeRiftTeam(index, heroes).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  // A reference into the current character, so tests can also write through it to set up progress.
  Runs& runs() { return visit->character->runs; }

  // Members are built after the SandboxClient base and before the constructor's body, so the base
  // is constructed before any row is added, and it outlives both the sheets and the runtime.
  test::TestRuntime runtime;
  test::TestSheets sheets;
  // Grows over the whole test and no helper empties it, so a test interested in one step has to
  // clear it first.
  std::vector<std::string> pushes;

  // Writes id:HP rate:Mp for each state, separated by spaces and in list order. A fallen enemy is
  // still listed, as "901:0:0".
  static std::string statesOf(const RecordList<RoleDyncDB>& states) {
    std::string text;
    for (const auto& state : states) {
      text += (text.empty() ? "" : " ") + std::to_string(state->RoleId.value()) + ":" +
              std::to_string(state->HpRate.value()) + ":" + std::to_string(state->Mp.value());
    }
    return text;
  }

  // Copies the references into a list of the general state type, so both kinds of enemy list print
  // alike.
  static std::string statesOf(const Enemies& enemies) {
    return statesOf(RecordList<RoleDyncDB>(enemies.begin(), enemies.end()));
  }

  // Writes type:arg, an x, then the amount. Reward row 502 gives "2:0x30", which is type 2, arg 0
  // and 30 pieces, not a hexadecimal number.
  static std::string rewardsOf(const RecordList<ResourceDB>& rewards) {
    std::string text;
    for (const auto& reward : rewards) {
      text += (text.empty() ? "" : " ") + std::to_string(reward->Type.value()) + ":" +
              std::to_string(reward->Arg.value()) + "x" + std::to_string(reward->Num.value());
    }
    return text;
  }

  static std::vector<int> idsOf(const RecordList<CombatRoleDB>& roles) {
    std::vector<int> ids;
    for (const auto& role : roles) ids.push_back(role->roleId);
    return ids;
  }
};

}  // namespace pelor::sandbox
