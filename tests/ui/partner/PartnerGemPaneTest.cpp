/*
 * Checks how gems are set in and raised from a hero's gem pane, with the test playing the server.
 * The usual course is to fill GemList and the bag, open() the pane, tap a cell, take the
 * UpgradeGem request and answer it with a code and the new level; the hero's list and the labels
 * are read after settling. GemList may be shorter than the three slots, and a slot it does not
 * reach counts as level 0.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/GemCell.h"
#include "ui/partner/GemToolPane.h"
#include "ui/partner/PartnerGemPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::partner::GemToolPane;
using ui::partner::PartnerGemPane;

// Brannoc's slots take an Emerald (Health +400 a level), a Ruby and a Topaz (Armour +15), each
// for Gem Shards: 2 to set in, then 2 + level².
constexpr int gemShard = 41;

class GemPane : public testing::Test, public TestUi {
 protected:
  explicit GemPane(int level = 80) { enter(newPlayer(), {sampleHero(brannoc, level)}); }

  static Ref<Role> hero() { return Global::roleMgr()->getRoleById(brannoc); }

  void give(int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(gemShard, count), 0);
    settle();
  }

  Ref<PartnerGemPane> open() {
    pane = screen->add<PartnerGemPane>();
    pane->setRole(hero());
    settle();
    return pane;
  }

  Ref<PartnerGemPane> pane;
};

class LowGemPane : public GemPane {
 protected:
  // One level below the 80 at which the slots open.
  LowGemPane() : GemPane(79) {}
};

TEST_F(LowGemPane, BelowLevelEightyEverySlotIsLockedAndSaysWhen) {
  open();
  for (const auto& cell : pane->cells()) {
    EXPECT_TRUE(cell->icon()->isLocked());
    EXPECT_EQ(cell->nameLabel()->text(), "Opens at hero level 80");
  }
  tap(pane->cells()[0]->icon());
  EXPECT_TRUE(shows("Opens at level 80"));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GemPane, AGemIsSetInForItsMaterialAndGrowsTheHerosListToItsSlot) {
  // Exactly the 2 shards that setting in a gem costs.
  give(2);
  open();
  const auto& topaz = pane->cells()[2];
  EXPECT_EQ(topaz->nameLabel()->text(), "Topaz");
  EXPECT_EQ(topaz->nameLabel()->color(), AssetsPack::LABEL_YELLOW);
  ASSERT_TRUE(topaz->icon()->mark());
  tap(topaz->icon());
  // The tooltip is looked for from the stage, since it need not lie under the pane. Tapping its
  // button both closes it and sends the request.
  const auto tooltips = findAll<GemToolPane>(stage.get());
  ASSERT_EQ(tooltips.size(), 1u);
  tap(tooltips[0]->button());
  EXPECT_TRUE(findAll<GemToolPane>(stage.get()).empty());
  auto inlay = server.take<request::UpgradeGem>();
  EXPECT_EQ(inlay.roleId, brannoc);
  // Positions go to the server counted from 1, so cell 2 is gemPos 3.
  EXPECT_EQ(inlay.gemPos, 3);
  EXPECT_EQ(inlay.currentLevel, 0);
  // Taken before the reply, because it is the reply that raises the score.
  const int before = hero()->CombatScore;
  // Code 0 accepts, and the second value is the new level. It belongs at index 2, so the empty
  // list is padded with zeros to reach it.
  inlay.reply(0, 1);
  settle();
  // The hero came with no gem levels at all.
  EXPECT_THAT(hero()->GemList, ElementsAre(0, 0, 1));
  EXPECT_GT(hero()->CombatScore, before);
  EXPECT_EQ(topaz->nameLabel()->color(), 0x00FF00u);
  EXPECT_EQ(topaz->propLabel()->text(), "Armour+15");
  EXPECT_TRUE(shows("Lv.1"));
}

TEST_F(GemPane, ShortOfMaterialTheIconSaysSoAndTheLevelUpButtonLeavesItToTheServer) {
  hero()->GemList = {0, 0, 2};
  // One shard is short both of the 2 that the first slot asks and of the 6 that the topaz asks at
  // level 2 (2 + 2²), which the cell shows as 1/6.
  give(1);
  open();
  tap(pane->cells()[0]->icon());
  EXPECT_TRUE(shows("Gem Shard: you do not have enough."));
  EXPECT_THAT(server.requests(), IsEmpty());

  const auto& topaz = pane->cells()[2];
  EXPECT_TRUE(topaz->upButton()->visible());
  EXPECT_TRUE(shows("1/6"));
  tap(topaz->upButton());
  auto refused = server.take<request::UpgradeGem>();
  EXPECT_EQ(refused.currentLevel, 2);
  refused.reply(-1, 0);
  settle();
  EXPECT_THAT(hero()->GemList, ElementsAre(0, 0, 2));

  // Accepted: 30 to 45 shows a gain of 15.
  tap(topaz->upButton());
  server.take<request::UpgradeGem>().reply(0, 3);
  settle();
  EXPECT_TRUE(shows("Armour+15"));
  EXPECT_EQ(topaz->propLabel()->text(), "Armour+45");
}

TEST_F(GemPane, TheLastLevelShowsItsHintAndALevelWithoutARowStillIsWritten) {
  // Level 10 is the last, so the first cell shows its hint in place of the button. The list ends
  // after two entries, leaving the third slot at level 0.
  hero()->GemList = {10, 1};
  open();
  EXPECT_TRUE(pane->cells()[0]->maxLabel()->visible());
  EXPECT_FALSE(pane->cells()[0]->upButton()->visible());
  tap(pane->cells()[1]->upButton());
  {
    // The hero's properties cannot be counted for it, and stay as they were.
    const ExpectedFaults missingRow("SheetGemLevelInfoData");
    // The reply is sent and settled inside this block, because the fault is expected just as long
    // as missingRow is in scope.
    server.take<request::UpgradeGem>().reply(0, 40);
    settle();
  }
  EXPECT_THAT(hero()->GemList, ElementsAre(10, 40));
  // Nothing to draw for it, and no gain.
  EXPECT_EQ(pane->cells()[1]->nameLabel()->text(), "");
}

TEST_F(GemPane, AnUpgradeAnsweredAfterThePaneHasGoneReachesTheHero) {
  hero()->GemList = {1, 0, 0};
  open();
  tap(pane->cells()[0]->upButton());
  auto upgrade = server.take<request::UpgradeGem>();
  // The pane goes while the request is on its way, so writing the new level to the hero must not
  // depend on the pane.
  pane->dispose();
  upgrade.reply(0, 2);
  settle();
  EXPECT_THAT(hero()->GemList, ElementsAre(2, 0, 0));
}

}  // namespace
}  // namespace pelor::test
