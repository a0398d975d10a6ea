/*
 * Checks the game master's requests: handing out equipment, passing levels, gaining experience and
 * completing quests. The fixture serves these requests and the quests for a newcomer, and writes
 * each push it listens for into one list of texts. The helper `ask` adds the reply to the same
 * list, so a test can compare the order of replies and pushes as well as their values.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/ItemDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

/// A newcomer whose client records what the game master's requests bring. Quests 1 to 3 make one
/// line, and quest 1 asks for level 2.
class DebugTest : public testing::Test, public SandboxClient {
 protected:
  DebugTest() {
    // Item 1 is of type 0 and must stay out when all equipment is handed out; the two items of
    // type 1 are the pieces.
    sheets.add<SheetItemData>(
        {{.ID = 1, .Type = 0}, {.ID = 1005, .Type = 1}, {.ID = 1006, .Type = 1}});
    sheets.add<SheetDungeonLevelData>(
        {{.ID = 1, .Type = 1}, {.ID = 2, .Type = 1}, {.ID = 10000, .Type = 2}});
    sheets.add<SheetQuestData>(
        {{.ID = 1, .GroupId = 1, .TargetType = 1, .TargetId = 2, .TargetNum = 1},
         {.ID = 2, .GroupId = 1, .TargetType = 2, .TargetNum = 1},
         {.ID = 3, .GroupId = 1, .TargetType = 2, .TargetNum = 1}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveDebug(*visit);
    serveQuests(*visit);
    enterQuests(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_UpdateNormalMaxLevelId(
        owner, [this](int level) { pushes.push_back(fmt::format("passed {}", level)); });
    // An empty list leaves the bare word "quests", which is how the end of a line shows.
    rpc->handle_InitQuests(owner, [this](const RecordList<AcceptedQuestDB>& quests) {
      std::string text = "quests";
      for (const auto& quest : quests)
        text += fmt::format(" {}:{}", quest->QuestId.value(), quest->TargetNum.value());
      pushes.push_back(text);
    });
    rpc->handle_UpdateQuest(owner, [this](const Ref<AcceptedQuestDB>& quest) {
      pushes.push_back(
          fmt::format("quest {}:{}", quest->QuestId.value(), quest->TargetNum.value()));
    });
    // Drops what entering the quests has pushed, so that each test starts with an empty record.
    flush();
    pushes.clear();
  }

  /// The reply's code, after the pushes.
  template <class Send>
  int ask(Send send) {
    // Keeps -100 if no reply comes, which differs from the codes that the tests expect.
    int code = -100;
    send().callback(owner, [&](int result) {
      code = result;
      pushes.push_back(fmt::format("reply {}", result));
    });
    flush();
    return code;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(DebugTest, AllEquipmentIsOneOfEachPieceForHeroes) {
  rpc->Debug_AddAllEquipment();
  flush();
  EXPECT_THAT(pushes, ElementsAre("bag 1005 1", "bag 1006 1"));
}

TEST_F(DebugTest, APassedLevelIsToldAndCountsForTheQuests) {
  EXPECT_EQ(ask([&] { return rpc->Debug_ModifyPassedLevel(2); }), 0);
  // The level is told before the reply, and the progress of quest 1, which asks for level 2, after
  // it.
  EXPECT_THAT(pushes, ElementsAre("passed 2", "reply 0", "quest 1:1"));
  pushes.clear();
  EXPECT_EQ(ask([&] { return rpc->Debug_ModifyPassedLevel(10000); }), -1) << "an elite level";
  EXPECT_EQ(ask([&] { return rpc->Debug_ModifyPassedLevel(404); }), -1);
  // Both refusals left the passed level where the first request had put it.
  EXPECT_EQ(player().MaxNormalDungeonId, 2);
}

TEST_F(DebugTest, EachPlayerLevelReachedBringsItsPowerEarnedOrBoosted) {
  sheets.add<SheetRoleLevelData>({{.Level = 1, .NeedExp = 10, .AddPower = 20},
                                  {.Level = 2, .NeedExp = 10, .AddPower = 20},
                                  {.Level = 3, .NeedExp = 10, .AddPower = 5},
                                  {.Level = 4, .NeedExp = 10, .AddPower = 7}});
  rpc->handle_UpdatedPlayerExp(owner, [this](int level, int exp) {
    pushes.push_back(fmt::format("exp {} {}", level, exp));
  });
  rpc->handle_PowerUpdated(
      owner, [this](int power, int) { pushes.push_back(fmt::format("power {}", power)); });
  // A known start for the sums below.
  player().Power = 50;
  // From level 1, 25 experience pays 10 for level 2 and 10 for level 3 and leaves 5. The power
  // becomes 50 + 20 + 5 = 75.
  rpc->Debug_AddExp(25);
  flush();
  // Levels 2 and 3, not the level that the player had.
  EXPECT_THAT(pushes, ElementsAre("exp 3 5", "power 75"));
  pushes.clear();
  rpc->Debug_AddExp(4);
  flush();
  EXPECT_THAT(pushes, ElementsAre("exp 3 9")) << "no level, no power";
  pushes.clear();
  // The game master's boost goes as far as the sheet, level 4, and brings its power as earning it
  // would: the level-up pop-up takes it off the power for the stamina before.
  rpc->NBSet(0);
  flush();
  // Level 4 adds its 7 to the 75 power, and the 9 experience earned so far falls back to 0.
  EXPECT_THAT(pushes, ElementsAre("exp 4 0", "power 82"));
  pushes.clear();
  // Level 2 lies below the level 4 already reached: the player keeps level 4, and the level is
  // told again without a power push.
  rpc->NBSet(2);
  flush();
  EXPECT_THAT(pushes, ElementsAre("exp 4 0")) << "a boost to a level held brings nothing";
}

// The client empties its quests on the reply, so the new ones must come after it.
TEST_F(DebugTest, ACompletedQuestHandsItsLineToTheNextAfterTheReply) {
  EXPECT_EQ(ask([&] { return rpc->Debug_ModifyCompletedQuest(1); }), 0);
  EXPECT_THAT(pushes, ElementsAre("reply 0", "quests 2:0"));
  pushes.clear();
  // Quest 2 was the open one; completing quest 3 directly passes over it and leaves nothing to
  // follow.
  EXPECT_EQ(ask([&] { return rpc->Debug_ModifyCompletedQuest(3); }), 0);
  EXPECT_THAT(pushes, ElementsAre("reply 0", "quests")) << "the end of the line";
  EXPECT_EQ(ask([&] { return rpc->Debug_ModifyCompletedQuest(404); }), -1);
}

}  // namespace
}  // namespace pelor::sandbox
