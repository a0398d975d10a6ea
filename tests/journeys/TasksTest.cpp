#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

class Tasks : public testing::Test, public Journey {
 protected:
  /// Through the hall menu where the hall shows one, opening the menu first if it is closed.
  void openTasks() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    if (shown("hall/7")) {
      tapPicture("hall/7");
    } else {
      Global::windowMgr()->open(WindowIds::WINDOW_TASK);
    }
    waitFor("Quests");
  }

  /// Taps the dark beside a pop-up, which puts it away.
  void tapBeside() {
    stage.tap(Point{12, 12});
    wait(0.5);
  }

  std::vector<int> quests() const {
    std::vector<int> ids;
    for (const auto& quest : Global::dataMgr()->quests()) ids.push_back(quest->QuestId);
    return ids;
  }
};

// A level-60 player is not met as one who has just arrived: its main line has come to its last
// task.
TEST_F(Tasks, TheVeteransMainLineStandsAtItsLastTask) {
  enterAsVeteran();
  openTasks();
  waitFor("The Barrow Sealed");
  EXPECT_FALSE(shows("A New Arrival"));
}

TEST_F(Tasks, ANewcomerClaimsTheFirstTasksAndEachGivesWayToTheNext) {
  enterAsNewcomer();
  openTasks();
  EXPECT_TRUE(shows("A New Arrival"));
  const int silver = player()->Money;
  tapPicture("quest/getreward");
  waitFor("For A New Arrival you receive:");
  EXPECT_EQ(player()->Money, silver + 2000);
  tap("OK");
  EXPECT_TRUE(shows("Seasoned Traveller"));
  EXPECT_TRUE(shows("1/4"));
  EXPECT_THAT(quests(), testing::ElementsAre(2));

  // The game master's window stands in for the fights that a newcomer would win.
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  waitFor(Lang::GM_Experience());
  type(9, "2500");
  tap(Lang::GM_Experience());
  waitUntil([&] { return !findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });
  wait(1);
  EXPECT_TRUE(shows("Hero level cap"));
  tapBeside();
  EXPECT_EQ(player()->Level, 12);

  openTasks();
  tapPicture("quest/getreward");
  waitFor("For Seasoned Traveller you receive:");
  tap("OK");
  EXPECT_TRUE(shows("The First Battle"));
  EXPECT_THAT(quests(), testing::ElementsAre(3));

  // The first fight won, its task gives way to the next of the line: the window never stands empty
  // while the campaign goes on.
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  waitFor(Lang::GM_PassLevels());
  type(0, "1");
  tap(Lang::GM_PassLevels());
  waitUntil([&] { return Global::dataMgr()->quests().at(0)->questIsComplete(); });
  openTasks();
  tapPicture("quest/getreward");
  waitFor("For The First Battle you receive:");
  tap("OK");
  EXPECT_TRUE(shows("The Drum Falls Silent"));
  EXPECT_THAT(quests(), testing::ElementsAre(4));

  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_THAT(quests(), testing::ElementsAre(4));
}

}  // namespace
}  // namespace pelor::test
