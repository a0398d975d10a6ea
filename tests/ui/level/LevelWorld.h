/*
 * Fills the sheet tables with a fixed campaign in the constructor, and makes players and records
 * that stand at a chosen point in it. The tables hang together by id: a level's row names its
 * reward, its config row may name an elite level, its wave names a combat, and the combat's
 * monster rows name roles. An id changed in one table must therefore change in the others. A test
 * builds the world first, then calls enterHaving to start the game as a player of given progress.
 */
#pragma once

#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/LevelStarDB.h"
#include "tests/support/ui/TestUi.h"

namespace pelor::test {

/// A small campaign. Chapter 1 holds the levels 1 to 3, of which 2 and 3 carry the elite levels
/// 10000 and 10001; chapter 2 holds 4 to 6, of which 5 carries 10002 and 6 has no flag; chapter 3,
/// for players of level 30, holds 7. The boss wave of 5 and 10002 lists nobody.
class LevelWorld : public TestUi {
 public:
  // These ids key both the monster rows and the role rows below, so a monster of a wave finds its
  // name and shape.
  static constexpr int Slime = 901;
  static constexpr int Wolf = 902;
  static constexpr int Grub = 950;

  LevelWorld() {
    sheets.add<SheetDungeonData>(
        {{.ID = 1, .Name = "Greenmarch", .RequireLevel = 1, .Descrip = "Slimes in the ditches."},
         {.ID = 2, .Name = "Fen", .RequireLevel = 1},
         {.ID = 3, .Name = "Hills", .RequireLevel = 30}});
    std::vector<SheetDungeonLevelData> levels;
    // Only the first pair names its type: the list's element type is deduced from it, and the
    // braced pairs after it convert to that.
    for (const auto& [id, chapter] : {std::pair{1, 1},
                                      {2, 1},
                                      {3, 1},
                                      {4, 2},
                                      {5, 2},
                                      {6, 2},
                                      {7, 3},
                                      {10000, 1},
                                      {10001, 1},
                                      {10002, 2}}) {
      // Ids below 10000 get type 1 and the others type 2, so 7 is of type 1 and 10000 of type 2.
      levels.push_back({.ID = id,
                        .Type = id < 10000 ? 1 : 2,
                        .DungeonId = chapter,
                        .Name = "Level " + std::to_string(id),
                        .CostPower = 6,
                        .LevelRewardId = 700});
    }
    sheets.add(levels);
    // Level 6 is left without a row on purpose of its missing flag; the elite levels have no rows
    // either, and are reached through the EliteLevelId of 2, 3 and 5.
    sheets.add<SheetLevelConfigData>({{.ID = 1, .PosX = 100, .PosY = 300},
                                      {.ID = 2, .PosX = 250, .PosY = 200, .EliteLevelId = 10000},
                                      {.ID = 3, .PosX = 400, .PosY = 300, .EliteLevelId = 10001},
                                      {.ID = 4, .PosX = 100, .PosY = 200},
                                      {.ID = 5, .PosX = 250, .PosY = 300, .EliteLevelId = 10002},
                                      {.ID = 7, .PosX = 100, .PosY = 300}});
    std::vector<SheetLevelCombatData> waves;
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 10000, 10001, 10002}) {
      waves.push_back({.LevelId = id, .SerialId = 3, .CombatId = id});
    }
    sheets.add(waves);
    std::vector<SheetLevelMonsterData> monsters;
    // Combats 5 and 10002 are missing here although their waves name them, which is what leaves
    // those waves empty.
    for (const int id : {1, 2, 3, 4, 6, 7, 10000, 10001}) {
      for (const int monster : {Slime, Wolf, Grub}) {
        monsters.push_back({.CombatId = id, .MonsterId = monster});
      }
    }
    sheets.add(monsters);
    sheets.add<SheetRoleData>(
        {{.ID = Slime, .Name = "Slime", .Shape = 6001, .Level = 1},
         {.ID = Wolf, .Name = "Wolf", .Shape = 6002, .Level = 2},
         {.ID = Grub, .Name = "Grub", .Shape = 6051, .Level = 3, .RoleType = 4}});
    // Rows that share an ID make up one reward. Item 21 stands in it twice, with 1 and 2, so code
    // that merges equal items gets 3 of it.
    sheets.add<SheetRewardData>({{.ID = 700, .rewardType = 7, .RewardId = 21, .RewardNum = 1},
                                 {.ID = 700, .rewardType = 1, .RewardNum = 100},
                                 {.ID = 700, .rewardType = 7, .RewardId = 21, .RewardNum = 2},
                                 {.ID = 700, .rewardType = 7, .RewardId = 13, .RewardNum = 1}});
  }

  /// Enters as a player who has passed the levels up to those given.
  void enterHaving(int maxNormal, int maxElite = 0, const RecordList<ItemDB>& bag = {}) {
    // The default maxElite of 0 lies below 10000, the first elite id, so no elite level counts as
    // passed.
    auto ann = newPlayer();
    ann->MaxNormalDungeonId = maxNormal;
    ann->MaxEliteDungeonId = maxElite;
    ann->ItemList = bag;
    enter(ann);
  }

  static Ref<LevelStarDB> stars(int id, int count) {
    return record<LevelStarDB>([&](auto& it) { it.Id = id, it.Star = count; });
  }

  static Ref<EliteLevelDB> elite(int id, int combats, int resets = 0) {
    return record<EliteLevelDB>(
        [&](auto& it) { it.Id = id, it.CombatTimes = combats, it.ResetTimes = resets; });
  }
};

}  // namespace pelor::test
