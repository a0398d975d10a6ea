#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "ui/mount/MountLayer.h"
#include "ui/prompts/MountLevelUpTip.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

class Mount : public testing::Test, public Journey {
 protected:
  /// Through the hall menu, opening it first if it is closed.
  void openMount() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/3");
    waitFor("Auto feed");
  }

  bool popsTheTip() const { return !findAll<ui::prompts::MountLevelUpTip>(stage.get()).empty(); }
};

TEST_F(Mount, ANewcomerFeedsOnceThenInBatchesUntilTheMountRisesThenFeedsOnGold) {
  enterAsNewcomer();
  sandbox.game->visit().addItem(17, 11);
  sandbox.game->visit().addGold(100);
  openMount();
  EXPECT_EQ(player()->MountLevel, 1);
  EXPECT_TRUE(shows("On foot"));
  EXPECT_TRUE(shows("0/10"));

  tap("Feed");
  waitFor("Luck +1");
  EXPECT_EQ(player()->MountLuck, 1);

  const auto& heroes = Global::roleMgr()->rolesList();
  ASSERT_FALSE(heroes.empty());
  const int score = heroes.front()->CombatScore;
  tap("Auto feed");
  waitFor("Stop");
  waitUntil([&] { return shows("×3"); });
  waitUntil([&] { return popsTheTip(); });
  EXPECT_EQ(player()->MountLevel, 2);
  EXPECT_EQ(player()->MountLuck, 0);
  EXPECT_TRUE(shows("Your mount is now Meadow Pony"));
  EXPECT_GT(heroes.front()->CombatScore, score);
  const auto tip = findAll<ui::prompts::MountLevelUpTip>(stage.get()).at(0);
  tap(findAll<GameImageButton>(tip).at(0));
  wait(0.5);
  EXPECT_TRUE(shows("Auto feed"));

  // One carrot is left: after it, both buttons feed on gold.
  tap("Feed");
  waitFor("Feed with gold");
  const int gold = player()->Gold;
  tap("Feed with gold");
  waitUntil([&] { return player()->Gold == gold - 20; });
  EXPECT_EQ(player()->MountLuck, 4);

  // Set from outside: level and luck reach the client at once.
  sandbox.game->act("mount.set", {"5", "7"});
  waitUntil([&] { return player()->MountLevel == 5; });
  EXPECT_EQ(player()->MountLuck, 7);
}

TEST_F(Mount, AReplyAfterTheWindowHasClosedStillWritesTheLuckAndNothingMoreIsSent) {
  enterAsNewcomer();
  sandbox.game->visit().addItem(17, 30);
  openMount();
  sandbox.game->delayMillis = 800;
  tap("Auto feed");
  wait(0.2);
  tap(findAll<ui::mount::MountLayer>(stage.get()).at(0)->windowClose());
  wait(2);
  EXPECT_EQ(player()->MountLuck, 3);
  EXPECT_EQ(sandbox.game->visit().countOf(17), 27);
}

}  // namespace
}  // namespace pelor::test
