/*
 * Feeds server pushes to the bag and life stone managers and checks the counts, lists, events and
 * reports that come out. Sheet rows go in first, then enter() where a test needs a signed-in
 * player, then the pushes. Each expectation reads the manager right after a push, so the cases of
 * a loop build on one another.
 */
#include <gtest/gtest.h>

#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/items/BagManager.h"
#include "game/model/items/LifeManager.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

class BagManagerTest : public testing::Test, public TestModel {
 protected:
  void hold(int id, int count) { server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0); }
  static Ref<BagManager> bag() { return Global::bagMgr(); }
};

TEST_F(BagManagerTest, AppliesStackUpdatesAndReportsUse) {
  sheets.add(SheetItemData{.ID = 1, .Name = "Potion"});
  enter();
  hold(1, 5);
  hold(2, 1);
  // Discards what the two setup pushes reported, so that the first case can expect an empty list.
  host->takeReports();
  EventLog events(bag(), {GameEvent::EQUIPUPDATE});

  struct Case {
    int count, lastCount, firstId;
    Lines reports;
  };
  // Only a drop is reported: 7 to 2 gives x5, while 5 to 7 gives nothing. At zero, item 1 loses
  // the front place to item 2, and it does not get it back when 3 more arrive.
  for (const Case& c : {Case{7, 5, 1, {}},
                        {2, 7, 1, {"use of Potion x5"}},
                        {0, 2, 2, {"use of Potion x2"}},
                        {0, 0, 2, {}},
                        {3, 0, 2, {}}}) {
    hold(1, c.count);
    EXPECT_EQ(bag()->getItemById(1)->Num, c.count);
    EXPECT_EQ(events.take(), Lines{"equipUpdate"});
    EXPECT_EQ(events.lastData().as<Ref<ItemDB>>()->lastCount, c.lastCount);
    EXPECT_EQ(player()->ItemList.front()->Id, c.firstId);
    EXPECT_EQ(host->takeReports(), c.reports);
  }
  hold(2, 0);  // It has no row.
  EXPECT_EQ(bag()->getItemListByType().size(), 1u);
}

TEST_F(BagManagerTest, ComposingCountsEachPieceOnce) {
  // Item 1 needs two of item 2 and one of item 3, which itself takes one of item 2: three in all.
  // With two held, each need looks met alone, but the same piece would be spent twice.
  sheets.add<SheetItemComposeData>({{1, 2, 2}, {1, 3, 1}, {3, 2, 1}});
  enter();
  hold(2, 2);
  EXPECT_EQ(bag()->getItemTypeById(1), BagManager::ItemMissing);
  hold(2, 3);
  EXPECT_EQ(bag()->getItemTypeById(1), BagManager::ItemComposable);
  EXPECT_EQ(bag()->getItemTypeById(2), BagManager::ItemHeld);
  EXPECT_FALSE(bag()->getComposeItem(ItemDB::Item(1), 2));
}

TEST_F(BagManagerTest, ACycleIsNotComposableButASharedMaterialIs) {
  // Items 1 and 2 need each other. Item 5 reaches item 8 through both 6 and 7, which is no cycle,
  // and so uses two of item 9.
  sheets.add<SheetItemComposeData>(
      {{1, 2, 1}, {2, 1, 1}, {5, 6, 1}, {5, 7, 1}, {6, 8, 1}, {7, 8, 1}, {8, 9, 1}});
  enter();
  hold(9, 2);
  EXPECT_FALSE(bag()->getComposeItem(ItemDB::Item(1)));
  EXPECT_TRUE(bag()->getComposeItem(ItemDB::Item(5)));
}

TEST_F(BagManagerTest, DropSourcesAreMainLevelsAndThenEliteOnes) {
  for (const int id : {10000, 1, 2, 3}) {
    sheets.add(SheetDungeonLevelData{.ID = id, .Type = id < 10000 ? 1 : 2, .LevelRewardId = 4});
  }
  sheets.add<SheetLevelConfigData>({{.ID = 1}, {.ID = 2, .EliteLevelId = 10000}});
  // Item 30 is in two rows of reward 4, yet each level is listed once.
  sheets.add<SheetRewardData>({{4, 7, 30, 1}, {4, 7, 30, 2}, {4, 3, 31, 1}});
  const auto levels = bag()->getdropListByItemId(30);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0]->ID, 2);
  EXPECT_EQ(levels[1]->ID, 10000);
  EXPECT_TRUE(bag()->getdropListByItemId(31).empty());
}

TEST_F(BagManagerTest, EqualLifeStonesAreDifferentStones) {
  sheets.add<SheetLifeData>({{.ID = 1, .EquipType = 3}, {.ID = 2, .EquipType = 4}});
  enter();
  const auto life = Global::lifeMgr();
  EventLog events(life, {GameEvent::UPDATE_LIFE});
  server.push().UpdateOneBagLife({LifeDB::create(1), LifeDB::create(2), LifeDB::create(1)}, 0);
  const RecordList<LifeDB> stones = life->lifeList();

  EXPECT_EQ(life->getLifeCount(1), 2);
  // The stone passed in is left out by identity, so its equal, stones[2], remains.
  EXPECT_EQ(life->getLifeListByType(3, stones[0]), RecordList<LifeDB>{stones[2]});
  EXPECT_EQ(life->getIndexByLists({stones[2], LifeDB::create(1), stones[0]}), (std::vector{2, 0}));
  life->removeLifes({stones[2], stones[1]});
  EXPECT_EQ(life->lifeList(), RecordList<LifeDB>{stones[0]});
  EXPECT_FALSE(life->checkBagHaveLifeByindex(4));
  EXPECT_EQ(events.take(), (Lines{"Update_life", "Update_life"}));
}

}  // namespace
}  // namespace pelor::test
