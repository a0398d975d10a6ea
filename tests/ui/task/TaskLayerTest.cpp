/*
 * Drives the task window through a simulated server: quests are pushed into the model, the window
 * is opened, buttons are tapped and the requests they raise are answered by hand. The fixture
 * supplies the sheet rows the quests refer to. The checks compare two orders, that of the cells on
 * screen and that of the quests in the model, since a claim changes both but opening the window
 * sorts and filters just the first. Quests that the window leaves out on opening are brought in as
 * the next quest of a claim.
 */
#include <map>

#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/services/ServiceSettings.h"
#include "tests/support/ui/TestUi.h"
#include "ui/task/TaskCell.h"
#include "ui/task/TaskLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The level the map falls back to in the goal test, where the player's MaxNormalDungeonId is one
// less, 6.
constexpr int mapLevel = 7;
// As a TargetType, marks a quest whose button opens a web page instead of a level.
constexpr int storePage = 9;

/// The controls offered to the guide, by action.
class Guide : public Object, public GuideTargets {
 public:
  // A second registration under the same action replaces the first, so the map holds the latest
  // target.
  void TheRegistry(int actionId, const Ref<DisplayObject>& target) override {
    targets[actionId] = target;
  }

  std::map<int, Ref<DisplayObject>> targets;
};

/// Stands in for the campaign map, to see what it is opened with.
class MapWindow : public GameWindows {
 public:
  // Static because the window table creates the window itself, leaving a test no instance to ask.
  // It outlives a test, so the fixture clears it.
  static inline Value shownWith;
  void setData(Value data) override { shownWith = data; }
};

class Tasks : public testing::Test, public TestUi {
 protected:
  Tasks() {
    WindowTable::provide<ui::task::TaskLayer>(WindowIds::WINDOW_TASK);
    WindowTable::provide<MapWindow>(WindowIds::WINDOW_LEVELLAYER);
    MapWindow::shownWith = {};
    // Two rows under one ID make up a single reward, which quest() gives to every quest it adds.
    sheets.add<SheetRewardData>({{.ID = 900, .rewardType = 1, .RewardNum = 500},
                                 {.ID = 900, .rewardType = 2, .RewardNum = 20}});
    // There is no row for dungeon 3, though level 30 below belongs to it; the goal test relies on
    // that gap.
    sheets.add<SheetDungeonData>({{.ID = 1, .RequireLevel = 1}, {.ID = 2, .RequireLevel = 20}});
    sheets.add<SheetDungeonLevelData>({{.ID = 4, .Type = 1, .DungeonId = 1},
                                       {.ID = mapLevel, .Type = 1, .DungeonId = 1},
                                       {.ID = 8, .Type = 1, .DungeonId = 2},
                                       {.ID = 30, .Type = 1, .DungeonId = 3}});
    quest(1, {.GroupId = 1, .TargetType = 19, .Title = "Arrive"});
    quest(2, {.GroupId = 1, .TargetType = 19, .Title = "Settle in"});
  }

  // Completes a row with what the window needs. A TargetNum left at 0 becomes 1, so a quest
  // accepted with progress 1 counts as finished and one with progress 0 does not.
  void quest(int id, SheetQuestData row) {
    row.ID = id;
    row.TargetNum = row.TargetNum == 0 ? 1 : row.TargetNum;
    row.RewardId = 900;
    row.Shape = 1;
    if (row.Desc.empty()) row.Desc = "Something to do.";
    sheets.add(row);
  }

  // A time of 0 means no deadline; otherwise it is the end in seconds on the clock that now()
  // reads.
  static Ref<AcceptedQuestDB> accepted(int id, int progress = 0, int time = 0) {
    return record<AcceptedQuestDB>([&](auto& quest) {
      quest.QuestId = id;
      quest.TargetNum = progress;
      quest.Time = time;
    });
  }

  // Leaves the window closed, so that a test can still choose when the list is built from the
  // pushed quests.
  void enterWith(const RecordList<AcceptedQuestDB>& quests) {
    enter();
    server.push().InitQuests(quests);
  }

  void openTasks() {
    windows()->open(WindowIds::WINDOW_TASK);
    settle();
  }

  // Keeps the order in which the cells are found, which the tests compare as the order of the
  // list.
  std::vector<int> shownIds() const {
    std::vector<int> ids;
    for (const auto& cell : findAll<ui::task::TaskCell>(frame))
      ids.push_back(cell->item()->QuestId);
    return ids;
  }

  // Gives null when the quest has no cell. Tests look the cell up again after each step, because a
  // claim can put another quest in its place.
  Ref<ui::task::TaskCell> cellOf(int questId) const {
    for (const auto& cell : findAll<ui::task::TaskCell>(frame)) {
      if (cell->item()->QuestId == questId) return cell;
    }
    return {};
  }

  /// The claim or goal button.
  template <class ButtonClass = Button>
  static Ref<ButtonClass> buttonOf(const Ref<ui::task::TaskCell>& cell) {
    // A cell may hold other kinds of button, so the first that is a GameButton or a
    // GameImageButton is taken. If that one is not a ButtonClass the result is null, so a test
    // that names the class also relies on which kind is shown.
    for (const auto& button : findAll<Button>(cell)) {
      if (refCast<GameButton>(button) || refCast<GameImageButton>(button))
        return refCast<ButtonClass>(button);
    }
    return {};
  }

  /// Claims the quest, has the server answer, and puts the rewards away.
  void claim(int questId, const Ref<AcceptedQuestDB>& next) {
    // The quest must be finished and no other claim may be waiting, or the tap sends nothing for
    // take() to find. A null next quest ends the line and removes the cell.
    tap(buttonOf(cellOf(questId)));
    server.take<request::ComleteQuest>().reply(0, next);
    settle();
    PopUpManager::removeAll();
    settle();
  }

  // The model's own order, which the window's sorting leaves alone.
  std::vector<int> modelIds() const {
    std::vector<int> ids;
    for (const auto& quest : data()->quests()) ids.push_back(quest->QuestId);
    return ids;
  }
};

TEST_F(Tasks, TheWindowListsOpenQuestsWithoutAnEndFinishedOnesAndLaterLinesFirst) {
  quest(10, {.GroupId = 1, .TargetType = 2});
  quest(11, {.GroupId = 3, .TargetType = 2});
  quest(12, {.GroupId = 1, .TargetType = 2});
  quest(13, {.GroupId = 2, .TargetType = 2});
  quest(14, {.GroupId = 1, .TargetType = storePage});
  quest(15, {.GroupId = 1, .StartLevels = 30, .TargetType = 2});
  enterWith({accepted(10), accepted(11), accepted(12, 1), accepted(13, 0, now() + 90'000),
             accepted(14), accepted(15)});
  openTasks();
  // Quest 12 leads with progress 1 of 1, then group 3 comes before group 1. Left out are 13 for
  // its deadline, 14 for its store page and 15 for its StartLevels of 30.
  EXPECT_THAT(shownIds(), ElementsAre(12, 11, 10));
  EXPECT_TRUE(shows("0/1"));
  EXPECT_FALSE(buttonOf(cellOf(10))->isEnabled());
  EXPECT_EQ(buttonOf<GameButton>(cellOf(10))->label(), "Unfinished");
}

TEST_F(Tasks, AClaimShowsTheRewardsAndPutsTheNextQuestInItsPlace) {
  quest(3, {.GroupId = 1, .TargetType = 19, .Title = "Explore"});
  quest(4, {.GroupId = 1, .TargetType = 2});
  enterWith({accepted(1, 1), accepted(4), accepted(2, 1)});
  openTasks();
  // Pushed as 1, 4, 2, but the finished 1 and 2 are listed before the unfinished 4.
  ASSERT_THAT(shownIds(), ElementsAre(1, 2, 4));

  tap(buttonOf(cellOf(1)));
  // The button is disabled from the tap until the answer, so the same claim cannot be sent twice.
  EXPECT_FALSE(buttonOf(cellOf(1))->isEnabled());
  auto first = server.take<request::ComleteQuest>();
  EXPECT_EQ(first.questId, 1);
  first.reply(0, accepted(3));
  settle();
  // Quest 3 takes over the place of quest 1 without a new sorting: it stays ahead of 2 although 2
  // is finished and 3 is not. In the model it likewise stands where 1 stood, giving 3, 4, 2.
  EXPECT_THAT(shownIds(), ElementsAre(3, 2, 4));
  EXPECT_THAT(modelIds(), ElementsAre(3, 4, 2));
  EXPECT_TRUE(shows("For Arrive you receive:"));
  EXPECT_EQ(findAll<GetRewardPane>(Global::propUpSp()).size(), 1u);

  PopUpManager::removeAll();
  settle();
  claim(2, nullptr);
  EXPECT_THAT(shownIds(), ElementsAre(3, 4));
  EXPECT_THAT(modelIds(), ElementsAre(3, 4));
}

// The last task handed in, the window says why it stands empty; so does one opened with none to
// show, a quest with a deadline being none of its own.
TEST_F(Tasks, WithoutATaskLeftTheWindowSaysSo) {
  enterWith({accepted(1, 1)});
  openTasks();
  EXPECT_FALSE(shows(Lang::Task_NoneLeft()));
  claim(1, nullptr);
  EXPECT_THAT(shownIds(), IsEmpty());
  EXPECT_TRUE(shows(Lang::Task_NoneLeft()));

  windows()->closeWindow();
  // The push replaces the whole list, and the one quest in it has a deadline, so the reopened
  // window has nothing to list.
  server.push().InitQuests({accepted(2, 0, now() + 600)});
  openTasks();
  EXPECT_TRUE(shows(Lang::Task_NoneLeft()));
}

TEST_F(Tasks, EitherGuideStepOfTheFirstClaimsPointsAtTheButtonOfQuestOneOrTwo) {
  const auto guide = make<Guide>();
  // Set before the window opens, since the buttons are offered to whichever guide is in place at
  // that time.
  Global::helpMgr.set(guide);
  enterWith({accepted(2, 1)});
  openTasks();
  const Ref<DisplayObject> claimButton = buttonOf(cellOf(2));
  EXPECT_EQ(guide->targets[44], claimButton);
  EXPECT_EQ(guide->targets[60], claimButton);
}

TEST_F(Tasks, ANextQuestThatTheSheetLacksLeavesTheList) {
  enterWith({accepted(1, 1), accepted(2)});
  openTasks();
  // No sheet row has ID 404, so there is nothing to draw a cell from. The model still takes the
  // record in place of quest 1, as the server sent it.
  claim(1, accepted(404));
  EXPECT_THAT(shownIds(), ElementsAre(2));
  EXPECT_THAT(modelIds(), ElementsAre(404, 2));
}

TEST_F(Tasks, AClaimAnsweredAfterTheWindowHasClosedStillReachesTheModel) {
  enterWith({accepted(1, 1)});
  openTasks();
  tap(buttonOf(cellOf(1)));
  // The request is still unanswered here, so the reply arrives with no window left to handle it;
  // the model has to be updated independently of the window.
  windows()->closeWindow();
  settle();
  server.take<request::ComleteQuest>().reply(0, accepted(2));
  settle();
  EXPECT_THAT(modelIds(), ElementsAre(2));
}

TEST_F(Tasks, OneClaimIsOutAtATimeAndACancelledOneGivesTheButtonBack) {
  enterWith({accepted(1, 1), accepted(2, 1)});
  openTasks();
  tap(buttonOf(cellOf(1)));
  tap(buttonOf(cellOf(2)));
  // The second tap sends nothing while the first claim waits, and its button stays enabled for a
  // later try.
  EXPECT_THAT(server.requests(), ElementsAre("ComleteQuest"));
  EXPECT_TRUE(buttonOf(cellOf(2))->isEnabled());
  auto first = server.take<request::ComleteQuest>();
  EXPECT_EQ(first.questId, 1);
  // Any answer, even a failure code, ends the wait, so the next tap on quest 2 raises a request
  // again.
  first.reply(-3, nullptr);

  // Cut before it was sent, the claim is cancelled.
  tap(buttonOf(cellOf(2)));
  server.close();
  EXPECT_TRUE(buttonOf(cellOf(2))->isEnabled());
}

TEST_F(Tasks, AFailedClaimOnlyGivesTheButtonBack) {
  enterWith({accepted(1, 1)});
  openTasks();
  tap(buttonOf(cellOf(1)));
  server.take<request::ComleteQuest>().reply(-3, nullptr);
  settle();
  EXPECT_THAT(shownIds(), ElementsAre(1));
  EXPECT_THAT(modelIds(), ElementsAre(1));
  EXPECT_TRUE(buttonOf(cellOf(1))->isEnabled());
  EXPECT_THAT(findAll<GetRewardPane>(Global::propUpSp()), IsEmpty());
}

TEST_F(Tasks, ATimedNextQuestCountsDownAndCannotBeClaimedOnceItHasEnded) {
  quest(5, {.GroupId = 1, .TargetType = 19});
  quest(6, {.GroupId = 1, .TargetType = 19});
  enterWith({accepted(1, 1), accepted(2, 1)});
  openTasks();
  // Timed quests are not listed on opening, so both come in as next quests. Both are finished; 5
  // has 20 seconds left and 6 ended 5 seconds ago.
  claim(1, accepted(5, 1, now() + 20));
  claim(2, accepted(6, 1, now() - 5));

  EXPECT_EQ(findAll<GameTimeCtl>(cellOf(5)).size(), 1u);
  EXPECT_EQ(buttonOf<GameImageButton>(cellOf(5))->url(), "quest/getreward");
  EXPECT_THAT(findAll<GameTimeCtl>(cellOf(6)), IsEmpty());
  EXPECT_EQ(buttonOf<GameButton>(cellOf(6))->label(), "Expired");
  EXPECT_FALSE(buttonOf(cellOf(6))->isEnabled());

  // One second past the 20 that quest 5 had left: its image button gives way to a disabled,
  // labelled one without a new push.
  advance(21);
  EXPECT_EQ(buttonOf<GameButton>(cellOf(5))->label(), "Expired");
  EXPECT_FALSE(buttonOf(cellOf(5))->isEnabled());
}

TEST_F(Tasks, AGoalLeadsToItsLevelOrSaysWhyItIsNotOpen) {
  quest(20, {.GroupId = 1, .TargetType = 1, .TargetId = 4});
  quest(21, {.GroupId = 1, .TargetType = 1, .TargetId = 8});
  // Same target as quest 21 but in group 2, which alone changes the reason given from the required
  // player level to the level not being open.
  quest(22, {.GroupId = 2, .TargetType = 1, .TargetId = 8});
  quest(23, {.GroupId = 1, .TargetType = 1, .TargetId = 30});
  auto ann = newPlayer();
  ann->MaxNormalDungeonId = mapLevel - 1;
  enter(ann);
  server.push().InitQuests({accepted(21), accepted(22), accepted(23)});
  openTasks();

  tap(buttonOf(cellOf(21)));
  EXPECT_TRUE(shows("Reach player level 20 first."));
  EXPECT_TRUE(buttonOf(cellOf(21))->isEnabled());
  tap(buttonOf(cellOf(22)));
  EXPECT_TRUE(shows("That level is not open yet."));
  // Level 30 belongs to a dungeon without a row, so the map opens at level 7, the one after the
  // player's 6.
  tap(buttonOf(cellOf(23)));
  ASSERT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_LEVELLAYER));
  EXPECT_EQ(MapWindow::shownWith.as<Ref<LevelWindowData>>()->levelId, mapLevel);

  findAll<MapWindow>(frame).at(0)->close();
  settle();
  ASSERT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_TASK));
  // Level 4 lies below the player's 6, so this goal opens the map at the target itself. The window
  // is opened again to list the new quest.
  server.push().InitQuests({accepted(20)});
  windows()->open(WindowIds::WINDOW_TASK);
  settle();
  tap(buttonOf(cellOf(20)));
  EXPECT_EQ(MapWindow::shownWith.as<Ref<LevelWindowData>>()->levelId, 4);
  EXPECT_EQ(MapWindow::shownWith.as<Ref<LevelWindowData>>()->openType,
            LevelWindowData::PLAY_ANIMATION);
}

TEST_F(Tasks, AStorePageQuestIsClaimedAsItsPageOpensUnlessItHasGone) {
  quest(8, {.GroupId = 1, .TargetType = storePage});
  quest(9, {.GroupId = 1, .TargetType = storePage});
  enterWith({accepted(1, 1), accepted(2, 1)});
  openTasks();
  claim(1, accepted(8));
  claim(2, accepted(9));

  tap(buttonOf(cellOf(8)));
  // No STORE_PAGE is set yet, so there is no address to open and the quest must stay unclaimed.
  settle();
  EXPECT_TRUE(shows("No web browser could be opened for this page."));
  EXPECT_THAT(server.requests(), IsEmpty()) << "without a page opened, not claimed";
  EXPECT_TRUE(buttonOf(cellOf(8))->isEnabled());

  // The settings are global, so they are emptied again at the end to keep them from reaching other
  // tests.
  ServiceSettings::current() =
      ServiceSettings::from({{"STORE_PAGE", "https://store.example/pelor"}});
  // The claim goes with the tap that hands the page over; a browser that never comes is told of
  // afterwards.
  advance(5);
  ASSERT_FALSE(shows("No web browser could be opened for this page."));
  runtime.application().hasBrowser = false;
  tap(buttonOf(cellOf(8)));
  EXPECT_EQ(server.take<request::ComleteQuest>().questId, 8);
  EXPECT_THAT(runtime.application().openedAddresses, ElementsAre("https://store.example/pelor"));
  settle();
  EXPECT_TRUE(shows("No web browser could be opened for this page."));
  runtime.application().hasBrowser = true;

  // Empties the model while the cell of quest 9 is still on screen. The tap must therefore check
  // the model, and then disables the button instead of opening the page or claiming.
  server.push().InitQuests({});
  tap(buttonOf(cellOf(9)));
  EXPECT_TRUE(shows("This task is over."));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(buttonOf(cellOf(9))->isEnabled());
  ServiceSettings::current() = {};
}

}  // namespace
}  // namespace pelor::test
