/*
 * Feeds a newcomer's mount through the FeedMount request and checks the reply, the pushes and the
 * player's own fields against one another. The fixture fills the mount sheet, creates the player
 * and registers the push handlers; the tests then grant items or gold and feed. Pushes are
 * compared as exact lists, so an unexpected one fails as well.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetMountData.h"
#include "game/records/ItemDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A newcomer, whose client records the bag, the gold and the mount pushes.
class MountTest : public testing::Test, public SandboxClient {
 protected:
  MountTest() {
    for (int level = 1; level <= 15; ++level) {
      sheets.add(SheetMountData{
          .ID = level, .FeedCost = level < 12 ? 2 : 3, .MaxLuck = 30, .AutoFeedTimes = 10});
    }
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveMount(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_UpdateMountLevel(owner, [this](int, int) { pushes.push_back("mount level"); });
  }

  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    // Drops the pushes of the grant itself, so that a test sees only what its feeds cause.
    pushes.clear();
  }

  std::string feed(int type, int times) {
    // Stays "none" when no reply comes, which matches no expected answer.
    std::string answer = "none";
    rpc->FeedMount(type, times).callback(owner, [&](int result, int level, int luck) {
      answer = fmt::format("{} {} {}", result, level, luck);
    });
    flush();
    return answer;
  }

  Player& player() { return *visit->character->player; }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(MountTest, NewcomersRideAtLevelOneAndEachFeedPaysItsItemsForLuck) {
  EXPECT_EQ(player().MountLevel, 1);
  hold(17, 9);
  EXPECT_EQ(feed(0, 1), "0 1 3");
  EXPECT_EQ(feed(0, 3), "0 1 12");
  EXPECT_THAT(pushes, ElementsAre("bag 17 7", "bag 17 1"));
  EXPECT_EQ(player().MountLuck, 12);
}

TEST_F(MountTest, AFullBarGivesTheNextLevelInTheReplyAndStopsTakingFeeds) {
  hold(17, 40);
  // A feed adds 3 luck, so two of the ten asked fill the bar from 24 to 30 and take 4 of the 40
  // items.
  player().MountLuck = 24;
  EXPECT_EQ(feed(0, 10), "0 2 0");
  EXPECT_THAT(pushes, ElementsAre("bag 17 36"));
  EXPECT_EQ(player().MountLevel, 2);
}

TEST_F(MountTest, GoldPaysTwentyTimesTheItemsBelowLevelThirteenOnly) {
  player().Gold = 100;
  // Two feeds of 2 items at 20 gold an item take 80 of the 100; one more would need 40 where 20
  // are left.
  EXPECT_EQ(feed(1, 2), "0 1 6");
  EXPECT_THAT(pushes, ElementsAre("gold 20"));
  EXPECT_EQ(feed(1, 1), "-1 1 6");
  player().MountLevel = 13;
  // With gold in plenty, only the level can be the reason for the refusal.
  player().Gold = 1000;
  EXPECT_EQ(feed(1, 1), "-1 13 6");
}

TEST_F(MountTest, TheFeedTypeMustFitTheLevelAndTheFeedsMustBePaid) {
  hold(17, 4);
  hold(18, 4);
  // In order: a type that does not fit level 1, six items needed with four held, no feeds at all,
  // a type that does not fit level 12, the sheet's last level, and an unknown type.
  for (const auto& [level, type, times] : std::vector<std::tuple<int, int, int>>{
           {1, 2, 1}, {1, 0, 3}, {1, 0, 0}, {12, 0, 1}, {15, 2, 1}, {1, 7, 1}}) {
    SCOPED_TRACE(fmt::format("level {} type {} times {}", level, type, times));
    player().MountLevel = level;
    EXPECT_EQ(feed(type, times).substr(0, 2), "-1");
  }
  EXPECT_THAT(pushes, IsEmpty());
  player().MountLevel = 12;
  // One feed's 3 luck shows that the refusals before it added none.
  EXPECT_EQ(feed(2, 1), "0 12 3");
}

}  // namespace
}  // namespace pelor::sandbox
