#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LevelWin.h"
#include "ui/achievement/AchievementLayer.h"
#include "ui/achievement/AchievementRankCell.h"
#include "ui/achievement/AchievementRankPane.h"
#include "ui/achievement/BoxMc.h"
#include "ui/achievement/ExpBar.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::achievement::AchievementLayer;

class Achievements : public testing::Test, public Journey {
 protected:
  bool shownPicture(std::string_view picture) const {
    return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                              &GameImageButton::url) > 0;
  }

  /// The menu's achievements button, opening the menu first if it is closed.
  Ref<ui::hall::MenuImageButton> achievementsButton() {
    wait(0.5);
    if (shownPicture("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    for (const auto& button : findAll<ui::hall::MenuLayer>(stage.get()).at(0)->buttons()) {
      if (button->windId() == WindowIds::WINDOW_ACHIEVEMENT_LAYER) return button;
    }
    throw Error("the menu shows no achievements");
  }

  Ref<AchievementLayer> layer() const {
    const auto layers = findAll<AchievementLayer>(stage.get());
    return layers.empty() ? nullptr : layers.front();
  }

  void closeWindow() {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    for (const auto& button : findAll<GameImageButton>(pane)) {
      if (button->parent() == Ref<Sprite>(pane) && button->url().empty()) {
        tap(button);
        wait(0.5);
        return;
      }
    }
    throw Error("the window has no close button");
  }

  /// The "Go" button of the row with that title.
  void goFrom(std::string_view title) {
    const auto list = layer()->list();
    for (int i = 0; i < list->dataProvider().length(); ++i) {
      if (list->dataProvider().at<AchievementInfo>(i)->sheet()->Title == title) {
        list->scrollToDisplayIndex(i);
        wait(0.5);
      }
    }
    const auto row = findText(title);
    for (auto parent = row->parent(); parent; parent = parent->parent()) {
      for (const auto& button : findAll<GameButton>(parent)) return tap(button);
    }
    throw Error("no button beside {}", title);
  }
};

TEST_F(Achievements, TheVeteranClaimsOneFollowsTwoOpensABoxAndLooksAtTheRanking) {
  enterAsVeteran();
  auto button = achievementsButton();
  waitUntil([&] { return button->hasTalent(); });
  tap(button);
  waitFor("A Growing Band");
  ASSERT_TRUE(layer());
  EXPECT_TRUE(shownPicture("quest/getreward"));
  EXPECT_TRUE(shows("Lucky Hand"));
  EXPECT_FALSE(shows("A Company of Ten")) << "the chain's next step waits";
  EXPECT_TRUE(layer()->box()->canGetReward());
  EXPECT_TRUE(shows("150/100"));

  const int money = player()->Money;
  tapPicture("quest/getreward");
  waitFor("For A Growing Band you receive:");
  tap("OK");
  waitFor("A Company of Ten");
  waitUntil([&] { return player()->Money == money + 5000; });
  waitUntil([&] { return player()->AchievementsPoint == 230; });
  EXPECT_THAT(player()->Designations, testing::Contains(2));

  // To the gamble and back.
  goFrom("Lucky Hand");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER); });
  wait(1);
  closeWindow();
  waitUntil([&] { return layer() != nullptr; });
  waitFor("Lucky Hand");

  // The arena's first step is claimed: its tab shows the next, to a place among the first five.
  tap("Arena");
  waitFor("Arena Legend");
  EXPECT_TRUE(shows("Stand among the first 5 of the arena."));
  EXPECT_TRUE(shows("0/1"));

  // Fights to win are fought in the arena, and it leads back.
  tap("Trials");
  waitFor("Seasoned Fighter");
  goFrom("Seasoned Fighter");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_ARENALAYER); });
  wait(1);
  closeWindow();
  waitUntil([&] { return layer() != nullptr; });
  waitFor("Lucky Hand");

  // The VIP window comes over the achievements.
  goFrom("Patron of the Town");
  waitUntil([&] { return !findAll<ui::recharge::VIPLayer>(stage.get()).empty(); });
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_ACHIEVEMENT_LAYER))
      << "under the VIP window";
  // Its close button lies on top of it.
  const auto vip = findAll<ui::recharge::VIPLayer>(stage.get()).at(0);
  tap(vip->childAt(vip->numChildren() - 1));
  waitUntil([&] { return layer() != nullptr; });

  // Before the first box the bonus holds nothing, and its words say that it lists what the opened
  // boxes give.
  tap("Bonus");
  waitFor("What the boxes that your achievement points have opened add");
  EXPECT_TRUE(shows("No box has been opened yet"));
  EXPECT_FALSE(shows("+200"));
  stage.tap({5, 5});
  wait(0.5);

  // The first box: its bonus floats up, a line a property, and the bar measures towards the second.
  tap(layer()->box());
  waitFor("Health +200");
  waitFor("Attack +10");
  waitUntil([&] { return player()->AchievementsBoxId == 1; });
  waitFor("230/300");
  EXPECT_EQ(layer()->box()->achievementPointID(), 2);
  EXPECT_FALSE(layer()->box()->canGetReward());
  EXPECT_NEAR(layer()->bar()->percent(), 230.0 / 300, 1e-9);
  wait(3);
  tap("Bonus");
  waitFor("What the boxes that your achievement points have opened add");
  EXPECT_TRUE(shows("+200"));
  stage.tap({5, 5});
  wait(0.5);

  tap("Ranks");
  waitUntil([&] { return !findAll<ui::achievement::AchievementRankCell>(stage.get()).empty(); });
  wait(0.5);
  const auto rows = findAll<ui::achievement::AchievementRankCell>(stage.get());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->item()->Rank, int(i) + 1);
  tap(findAll<ui::achievement::AchievementRankPane>(stage.get()).at(0)->closeButton());
  wait(0.5);

  // The chain's next step counts every one of the veteran's heroes, all of level 20 or above.
  layer()->list()->scrollToDisplayIndex(0);
  wait(0.5);
  waitFor("A Company of Ten");
  EXPECT_FALSE(shows("5/10"));
  tapPicture("quest/getreward");
  waitFor("For A Company of Ten you receive:");
  tap("OK");
  waitUntil([&] { return player()->Money == money + 5000 + 10000; });

  closeWindow();
  EXPECT_FALSE(achievementsButton()->hasTalent()) << "nothing more to claim";
}

TEST_F(Achievements, ThreeWonFightsEarnTheSeasonedFightersReward) {
  enterAsVeteran();
  for (int fight = 1; fight <= 3; ++fight) {
    winALevel(*this);
    wait(2);
  }
  // From the map back to the town.
  for (int closes = 0; closes < 3 && Global::windowMgr()->isOen; ++closes) closeWindow();
  auto button = achievementsButton();
  waitUntil([&] { return button->hasTalent(); });
  tap(button);
  waitFor("A Growing Band");
  tap("Trials");
  waitFor("Seasoned Fighter");
  const int money = player()->Money;
  tapPicture("quest/getreward");
  waitFor("For Seasoned Fighter you receive:");
  tap("OK");
  waitUntil([&] { return player()->Money == money + 3000; });
}

}  // namespace
}  // namespace pelor::test
