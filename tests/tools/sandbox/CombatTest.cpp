/*
 * Builds the small world in which fights are tested: a few heroes, one monster and four levels in
 * the sheets, one character, and handlers for what the sandbox pushes. The helpers then play a
 * whole round by asking for entry, flushing so that the reply arrives, and reporting the end only
 * when the entry was granted. Replies and pushes are left in the fixture's fields, where the tests
 * compare them.
 */
#include "tests/tools/sandbox/CombatTest.h"

#include <string>

#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/LevelStarDB.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {

CombatTest::CombatTest() {
  sheets.add(SheetRolePropTypeData{.ID = 0});
  // Nobody can hurt anybody.
  sheets.add(SheetSpellData{
      .ID = 1, .UseType = SpellEnums::SpellUseType_Normal, .CastDistance = 60, .cdTime = 1000});
  for (const int hero : {101, 102, 103}) {
    sheets.add(SheetRoleData{
        .ID = hero, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .Spell5 = 1});
    // The soul stone's id follows from the hero's: hero 101 gets 3101, which is also the stone
    // named by the elite level 10000 below. Changing one without the other parts them.
    sheets.add(
        SheetPartnerInfoData{.RoleId = hero, .SoulStoneID = 3000 + hero, .InitStarLevel = 1});
    sheets.add(SheetPartnerQualityInfoData{.RoleID = hero, .Quality = 1, .MaxHp = 1000});
  }
  sheets.add(SheetRoleData{
      .ID = slime, .Level = 1, .RoleType = GameEnums::RoleType_Monster, .Spell5 = 1, .MaxHp = 100});
  // The sweep tests count on these costs: at 6 power a run, 59 power pays for nine runs (54) and
  // leaves 5.
  sheets.add<SheetDungeonLevelData>(
      {{.ID = 1,
        .Type = 1,
        .DungeonId = 1,
        .CostPower = 6,
        .Money = 100,
        .Exp = 20,
        .LevelRewardId = 7001},
       {.ID = 2, .Type = 1, .DungeonId = 1, .CostPower = 6, .Money = 100, .Exp = 20},
       {.ID = 10000, .Type = 2, .DungeonId = 1, .CostPower = 12, .SoulStoneID = 3101},
       {.ID = challengeLevel,
        .Type = 3,
        .Money = 10,
        .LevelRewardId = 7002,
        .WorldRewardId = 7003}});
  sheets.add(SheetDailyActivityTypeData{.ID = 1, .CombatTimes = 2});
  sheets.add(SheetDailyDifficultyActivityData{
      .Type = 1, .Difficulty = 1, .LevelId = challengeLevel, .OpenLevel = 1});
  sheets.add(SheetLevelConfigData{.ID = 2, .EliteLevelId = 10000});
  // The challenge level shares combat 21 with level 2, so one monster row serves both.
  sheets.add<SheetLevelCombatData>({{.LevelId = 1, .SerialId = 1, .CombatId = 11},
                                    {.LevelId = 2, .SerialId = 1, .CombatId = 21},
                                    {.LevelId = challengeLevel, .SerialId = 1, .CombatId = 21}});
  sheets.add<SheetLevelMonsterData>({{.CombatId = 11, .MonsterId = slime, .PosX = 500},
                                     {.CombatId = 21, .MonsterId = slime, .PosX = 500}});
  // Rows with the same ID make one reward, so 7001 gives an item 1005 as well as 50 of resource
  // type 1. Two won fights and nine sweep runs of level 1 thus come to the 11 items that the sweep
  // test expects.
  sheets.add<SheetRewardData>({{.ID = 7001, .rewardType = 7, .RewardId = 1005, .RewardNum = 1},
                               {.ID = 7001, .rewardType = 1, .RewardNum = 50},
                               {.ID = 7002, .rewardType = 7, .RewardId = 21, .RewardNum = 2},
                               {.ID = 7003, .rewardType = 7, .RewardId = 21, .RewardNum = 1}});
  sheets.add<SheetVipLevelData>(
      {{.Level = 0, .ResetEliteLevelTimes = 0}, {.Level = 6, .ResetEliteLevelTimes = 2}});

  visit->character = world.create(World::newServer, "ann", "Ann", 0);
  listen();
}

// The code returned is the entry's, also when the end has been reported. Any code but 0 means that
// no end was sent, so `end` and `endRewards` still hold what an earlier fight left.
int CombatTest::fight(int levelId, int flag, int deaths, EntityId mercenaryOwner,
                      int mercenaryRoleId) {
  int code = -100;
  // The callback refers to the local `code`, so the flush below has to deliver the reply before
  // the method returns.
  rpc->RequestLocalDungeonCombat(levelId, mercenaryOwner, mercenaryRoleId)
      .callback(owner, [&](int result, const RecordList<CombatRoleDB>& roles,
                           const RecordList<ResourceDB>&, const RecordList<ResourceDB>&) {
        code = result;
        roster = roles;
      });
  flush();
  if (code == 0) {
    rpc->LocalCombatEnd(flag, deaths, {}, {});
    flush();
  }
  return code;
}

// The difficulty is fixed at 1, and the sheet has a row for type 1 only; another type asks for a
// challenge that the sheet does not know.
int CombatTest::challenge(int flag, int type, EntityId mercenaryOwner, int mercenaryRoleId) {
  int code = -100;
  rpc->RequestDailyDifficultyActivityCombat(type, 1, mercenaryOwner, mercenaryRoleId)
      .callback(owner,
                [&](int result, const RecordList<CombatRoleDB>& roles, const auto&, const auto&) {
                  code = result;
                  roster = roles;
                });
  flush();
  if (code == 0) {
    rpc->LocalCombatEnd(flag, 0, {}, {});
    flush();
  }
  return code;
}

// `pushes` keeps the order across different messages, while `end`, `endRewards` and `elite` keep
// only the latest values.
void CombatTest::listen() {
  rpc->handle_CombatEnd(owner, [this](int flag, const RecordList<ResourceDB>& rewards, int extra) {
    pushes.push_back("CombatEnd");
    end = {flag, extra};
    endRewards = rewards;
  });
  rpc->handle_UpdateLevelInfo(owner, [this](const Ref<LevelStarDB>& stars) {
    pushes.push_back("UpdateLevelInfo " + std::to_string(stars->Id.value()) + " " +
                     std::to_string(stars->Star.value()));
  });
  rpc->handle_UpdateNormalMaxLevelId(
      owner, [this](int id) { pushes.push_back("UpdateNormalMaxLevelId " + std::to_string(id)); });
  rpc->handle_UpdatedPartnerExp(owner, [this](int roleId, int, int) {
    pushes.push_back("UpdatedPartnerExp " + std::to_string(roleId));
  });
  // The elite record stays out of `pushes`, so it does not show in comparisons of their order.
  rpc->handle_UpdateEliteLevelInfo(owner, [this](const Ref<EliteLevelDB>& record) {
    elite = {record->CombatTimes, record->ResetTimes};
  });
}

// Gives the first entry that matches both type and argument, without adding up further ones, and 0
// when there is none.
int CombatTest::amountOf(const RecordList<ResourceDB>& rewards, int type, int arg) {
  for (const auto& reward : rewards) {
    if (reward->Type == type && reward->Arg == arg) return reward->Num;
  }
  return 0;
}

}  // namespace pelor::sandbox
