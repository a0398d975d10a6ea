/*
 * Checks that making an item takes its materials and silver, and that a refusal takes nothing. The
 * fixture sets up one recipe and records the bag and silver pushes as text, in the order of their
 * arrival. A test fills the bag with `hold`, calls `compose`, and compares the reply with the
 * record and the bag.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

constexpr int blades = 1017;
constexpr int axe = 1011;
constexpr int dagger = 1005;

/// Blades are made of two axes and a dagger, for 1600 silver.
class ComposeTest : public testing::Test, public SandboxClient {
 protected:
  ComposeTest() {
    sheets.add<SheetItemData>({{.ID = blades, .ComposeMoney = 1600}, {.ID = axe}, {.ID = dagger}});
    // Only the blades have recipe rows; the axe and the dagger are known items that cannot be
    // made.
    sheets.add<SheetItemComposeData>({{.ItemId = blades, .NeedItemId = axe, .NeedItemNum = 2},
                                      {.ItemId = blades, .NeedItemId = dagger, .NeedItemNum = 1}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveCompose(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
  }

  // Flushes before clearing, so that the pushes of the filling itself are gone from the record.
  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }

  int compose(int itemId) {
    int code = -100;
    rpc->ComposeItem(itemId).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(ComposeTest, ACompositionTakesTheMaterialsAndTheSilverAndGivesTheItem) {
  player().Money = 2000;
  hold(axe, 3);
  hold(dagger, 1);
  EXPECT_EQ(compose(blades), 0);
  // Materials come first, in the order of the recipe's rows: 3 - 2 axes, 1 - 1 daggers, then the
  // new blades, and last 2000 - 1600 silver.
  EXPECT_THAT(pushes, ElementsAre("bag 1011 1", "bag 1005 0", "bag 1017 1", "silver 400"));
}

TEST_F(ComposeTest, ARefusalChangesNothing) {
  player().Money = 1599;
  hold(axe, 2);
  EXPECT_EQ(compose(axe), -1) << "no recipe";
  EXPECT_EQ(compose(404), -1);
  // Silver is short here too, so -2 shows that the materials are checked before the price.
  EXPECT_EQ(compose(blades), -2) << "no dagger";
  hold(dagger, 1);
  EXPECT_EQ(compose(blades), -3) << "silver short";
  EXPECT_TRUE(pushes.empty());
  EXPECT_EQ(visit->countOf(axe), 2);
}

}  // namespace
}  // namespace pelor::sandbox
