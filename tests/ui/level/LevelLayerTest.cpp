/*
 * Opens the level map through the window system and checks its chapters, flags, arrows, modes and
 * ways out. Each test sets how far the player has got, opens the map by its window id with an
 * optional argument, and finds the pages and flags in the display tree. The argument chooses the
 * chapter and mode, may open a level at once, and carries what closing the map leads to. Two
 * doubles record what the map hands out: Guide keeps the controls it offers, OtherWindow the data
 * it passes on. Time has to be advanced after paging or switching modes before the new page is
 * looked at.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/controls/list/List.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/model/levels/LevelWindowData.h"
#include "tests/ui/level/LevelWorld.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelDescPane.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/toolkit/buttons/SwichtButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::level::LevelCell;
using ui::level::LevelDescPane;
using ui::level::LevelFlagPane;
using ui::level::LevelLayer;

/// A flag as the player sees it.
struct Flag {
  int level;
  // The name of the flag's appearance, such as "nor_passed" or "boss_final". It does not settle
  // whether the flag can be played: "boss_nor" occurs both locked and open.
  std::string look;
  bool canCombat;
  // Compares all three members, which lets ElementsAre match whole flags.
  bool operator==(const Flag&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Flag.
// Without it a mismatch would print as raw bytes.
void PrintTo(const Flag& flag, std::ostream* out) {
  *out << "{" << flag.level << ", " << flag.look << ", " << flag.canCombat << "}";
}

/// The controls offered to the guide, by action.
class Guide : public Object, public GuideTargets {
 public:
  void TheRegistry(int actionId, const Ref<DisplayObject>& target) override {
    // A later offer for the same action replaces the earlier one.
    targets[actionId] = target;
  }

  std::map<int, Ref<DisplayObject>> targets;
};

/// Stands in for another window, to see what it is opened with.
class OtherWindow : public GameWindows {
 public:
  // Static because the window table creates the window and the test holds no reference to it. The
  // value outlives a test, so the fixture clears it.
  static inline Value shownWith;
  void setData(Value data) override { shownWith = data; }
};

class LevelMap : public testing::Test, public LevelWorld {
 protected:
  LevelMap() {
    // Both windows must be registered before a test opens the map or closes it towards the other
    // one.
    WindowTable::provide<LevelLayer>(WindowIds::WINDOW_LEVELLAYER);
    WindowTable::provide<OtherWindow>(WindowIds::WINDOW_TASK);
    OtherWindow::shownWith = {};
  }

  Ref<LevelLayer> open(Ref<LevelWindowData> argument = nullptr) {
    windows()->open(WindowIds::WINDOW_LEVELLAYER, argument);
    settle();
    // Searches the frame, as opening returns no window here. The result is null when no map came
    // up.
    const auto maps = findAll<LevelLayer>(frame);
    return maps.empty() ? nullptr : maps.front();
  }

  /// The page of the chapter in the mode shown.
  static Ref<LevelCell> page(const Ref<LevelLayer>& map, int chapter) {
    for (const auto& cell : findAll<LevelCell>(map->listOf(map->mode()))) {
      // The index is tested first, so the item of a cell with a negative index is never read.
      if (cell->index() >= 0 && cell->item()->ID == chapter) return cell;
    }
    return {};
  }

  static std::vector<Flag> flagsOf(const Ref<LevelCell>& cell) {
    std::vector<Flag> flags;
    // Keeps the cell's own order, so the expected lists also check how the flags are arranged.
    for (const auto& flag : cell->flags())
      flags.push_back({flag->level(), flag->look(), flag->canCombat()});
    return flags;
  }

  static int pageShown(const Ref<LevelLayer>& map) {
    // Counts from 0, while the page label counts from 1: index 1 goes with "2 / 2".
    return map->listOf(map->mode())->horizontalPageIndex();
  }

  std::vector<Ref<LevelDescPane>> panes() const {
    return findAll<LevelDescPane>(Global::propUpSp());
  }
};

TEST_F(LevelMap, WithoutArgumentTheLastOpenChapterShowsWithTheArrowAtTheNextLevel) {
  // Levels up to 3 are passed, which finishes chapter 1 and makes level 4 in chapter 2 the next
  // one.
  enterHaving(3);
  const auto map = open();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->mode(), LevelLayer::NormalMode);
  EXPECT_EQ(map->listOf(LevelLayer::NormalMode)->dataProvider().length(), 2);
  EXPECT_EQ(map->pageLabel()->text(), "2 / 2");
  EXPECT_TRUE(map->leftArrow()->visible());
  EXPECT_FALSE(map->rightArrow()->visible());
  // The elite list is not built until its mode is first shown.
  EXPECT_FALSE(map->listOf(LevelLayer::EliteMode));

  const auto fen = page(map, 2);
  ASSERT_TRUE(fen);
  // Level 6 ends the chapter, and has no flag: so no flag is the final one.
  EXPECT_THAT(flagsOf(fen), ElementsAre(Flag{4, "nor_open", true}, Flag{5, "boss_nor", false}));
  EXPECT_EQ(fen->arrowTarget(), fen->flags().front());

  tap(map->leftArrow());
  // Gives the list time to move to the other page before its cell is looked up.
  advance(1);
  const auto greenmarch = page(map, 1);
  ASSERT_TRUE(greenmarch);
  // Passing a level closes a plain flag but not a boss one: level 1 can no longer be played, 2 and
  // 3 still can.
  EXPECT_THAT(flagsOf(greenmarch),
              ElementsAre(Flag{1, "nor_passed", false}, Flag{2, "boss_nor", true},
                          Flag{3, "boss_final", true}));
  // The next level is in chapter 2, so nothing here is pointed at.
  EXPECT_FALSE(greenmarch->arrowTarget());
  EXPECT_EQ(map->pageLabel()->text(), "1 / 2");
  EXPECT_FALSE(map->leftArrow()->visible());
  EXPECT_TRUE(map->rightArrow()->visible());
}

TEST_F(LevelMap, AnEliteLevelOpensTheEliteModeOnItsChapterWithTheArrowAtIt) {
  enterHaving(5, 10000);
  const auto map = open(make<LevelWindowData>(10001, LevelWindowData::PLAY_ANIMATION));
  EXPECT_EQ(map->mode(), LevelLayer::EliteMode);
  // The switch counts as selected in normal mode, so elite mode shows it unselected.
  EXPECT_FALSE(map->modeSwitch()->isSelected());
  EXPECT_FALSE(map->listOf(LevelLayer::NormalMode));
  EXPECT_EQ(LevelLayer::playAnimationID, 10001);

  const auto greenmarch = page(map, 1);
  ASSERT_TRUE(greenmarch);
  // An elite page keeps the plain level 1 as a passed flag and puts the elite levels after it, so
  // the first elite flag has index 1.
  EXPECT_THAT(flagsOf(greenmarch),
              ElementsAre(Flag{1, "nor_passed", false}, Flag{10000, "boss_nor", true},
                          Flag{10001, "boss_final", true}));
  EXPECT_EQ(greenmarch->arrowTarget(), greenmarch->flags().back());

  // A map that replaces this one points at its own level, whichever goes first.
  open(make<LevelWindowData>(2, LevelWindowData::PLAY_ANIMATION));
  // The id is shared by all maps. The old map must not clear it on leaving once the new one has
  // set it.
  EXPECT_EQ(LevelLayer::playAnimationID, 2);
  windows()->closeWindow();
  settle();
  // With no map left to replace it, closing clears the id.
  EXPECT_EQ(LevelLayer::playAnimationID, 0);
}

TEST_F(LevelMap, WhileTheEliteLevelsAreLockedAnEliteArgumentGivesTheDefaultView) {
  // Elite levels now open at player level 50, which keeps them locked for this player even though
  // 10000 is recorded as passed.
  sheets.add(SheetOpenActionData{.ID = WindowIds::WINDOW_ELITEACTION, .OpenLevel = 50});
  enterHaving(3, 10000);
  const auto map = open(make<LevelWindowData>(10000, LevelWindowData::OPEN_WINDOW_DESC));
  ASSERT_TRUE(map);
  EXPECT_FALSE(map->modeSwitch());
  EXPECT_EQ(map->mode(), LevelLayer::NormalMode);
  // The whole argument is dropped: the map stands on the last open chapter, index 1, and opens no
  // level pane.
  EXPECT_EQ(pageShown(map), 1);
  EXPECT_THAT(panes(), IsEmpty());
}

TEST_F(LevelMap, ABossWaveWithoutMonstersLeavesItsOpenFlagWithoutAFace) {
  enterHaving(4);
  const auto map = open();
  const auto fen = page(map, 2);
  ASSERT_TRUE(fen);
  // With 4 passed, level 5 is next: the flag that stood locked after level 3 is now playable and
  // takes the arrow, under the same look.
  EXPECT_THAT(flagsOf(fen), ElementsAre(Flag{4, "nor_passed", false}, Flag{5, "boss_nor", true}));
  EXPECT_EQ(fen->arrowTarget(), fen->flags().back());
}

TEST_F(LevelMap, APlayableFlagOpensItsLevelWithTheMapsArgumentAndAPassedOneDoesNothing) {
  enterHaving(3);
  // Naming level 1 opens the map on chapter 1. Without it the map would show chapter 2, the last
  // open one.
  const auto argument = make<LevelWindowData>(1);
  argument->lastwindowId = WindowIds::WINDOW_TASK;
  const auto map = open(argument);
  const auto greenmarch = page(map, 1);
  ASSERT_TRUE(greenmarch);

  // Flags are taken by position, not by level: index 0 is level 1, index 1 is level 2.
  tap(greenmarch->flags()[0]);
  EXPECT_THAT(panes(), IsEmpty());
  tap(greenmarch->flags()[1]);
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes().front()->levelId(), 2);
}

TEST_F(LevelMap, TheGuideIsOfferedTheNextFlagTheFirstEliteOneTheSwitchAndTheWayIn) {
  const auto guide = make<Guide>();
  // Set before the map opens, because the map offers its controls while it is being built.
  Global::helpMgr.set(guide);
  enterHaving(2);
  const auto map = open(make<LevelWindowData>(1));
  const auto greenmarch = page(map, 1);
  ASSERT_TRUE(greenmarch);
  // Levels 1 and 2 are passed, so the next is level 3, the third flag.
  EXPECT_EQ(guide->targets[14], greenmarch->flags()[2]);
  EXPECT_EQ(guide->targets[117], map->modeSwitch());

  tap(map->modeSwitch());
  advance(1.2);
  // The page is looked up again, since page() now searches the elite list.
  EXPECT_EQ(guide->targets[118], page(map, 1)->flags()[1]);
  tap(page(map, 1)->flags()[1]);
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(guide->targets[15], panes().front()->enterButton());
}

// The guide's step at the next flag aims at the flag's point moved by half its box's size, then 20
// left and 38 up; the flag stands around its point, so that the aim falls on the flag and not on
// the grass above it.
TEST_F(LevelMap, TheGuidesAimAtTheNextFlagFallsOnTheFlag) {
  enterHaving(2);
  const auto flag = page(open(make<LevelWindowData>(1)), 1)->arrowTarget();
  ASSERT_TRUE(flag);
  const Rect box = flag->bounds();
  // For a box 100 wide and 120 high the aim is (-20 + 50, -38 + 60) = (30, 22), measured from the
  // flag's own point.
  const Point aim{-20 + box.width / 2, -38 + box.height / 2};
  EXPECT_TRUE(flag->hitTest(aim));
  EXPECT_TRUE(flag->hitTest({0, 0}));
}

TEST_F(LevelMap, OpenTypeTwoOpensTheLevelAtOnce) {
  enterHaving(3);
  // Level 4 is the next one after 3. Its pane must come up with no tap on a flag.
  open(make<LevelWindowData>(4, LevelWindowData::OPEN_WINDOW_DESC));
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes().front()->levelId(), 4);
}

TEST_F(LevelMap, TheSwitchBuildsTheEliteListOnceAndCrossFadesToIt) {
  enterHaving(3);
  const auto map = open();
  tap(map->modeSwitch());
  EXPECT_EQ(map->mode(), LevelLayer::EliteMode);
  const auto elite = map->listOf(LevelLayer::EliteMode);
  ASSERT_TRUE(elite);
  // The label follows the switch at once, before the fade has run.
  EXPECT_EQ(map->pageLabel()->text(), "1 / 1");
  advance(1.2);
  // The fade works on each list's parent, not on the list itself.
  EXPECT_EQ(elite->parent()->alpha(), 1);
  EXPECT_EQ(map->listOf(LevelLayer::NormalMode)->parent()->alpha(), 0);
  EXPECT_TRUE(elite->parent()->touchable());

  tap(map->modeSwitch());
  advance(1.2);
  EXPECT_EQ(map->mode(), LevelLayer::NormalMode);
  // The same list comes back, so a second switch does not rebuild it.
  EXPECT_EQ(map->listOf(LevelLayer::EliteMode), elite);
  EXPECT_EQ(map->pageLabel()->text(), "2 / 2");
}

TEST_F(LevelMap, PastTheLastOpenChapterTheRightArrowSaysWhenTheNextOneOpens) {
  enterHaving(6);
  const auto map = open();
  // All of chapter 2 is passed, so the arrow shows on the last open page too. It then explains the
  // wait instead of turning the page.
  ASSERT_TRUE(map->rightArrow()->visible());
  tap(map->rightArrow());
  EXPECT_TRUE(shows("The next chapter opens at player level 30."));
  EXPECT_EQ(pageShown(map), 1);
}

TEST_F(LevelMap, ClosingOpensTheWindowThatTheArgumentNamesOrElseFollowsTheChain) {
  enterHaving(3);
  const auto argument = make<LevelWindowData>(2);
  argument->lastwindowId = WindowIds::WINDOW_TASK;
  argument->arg = 42;
  open(argument)->close();
  settle();
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_TASK);
  // Falls back to 0 when nothing was passed on. The three parts use 42, 7 and 9, so a value left
  // from one cannot satisfy another.
  EXPECT_EQ(OtherWindow::shownWith.valueOr(0), 42);

  OtherWindow::shownWith = {};
  // No argument this time: the window and its data come from the chain alone.
  windows()->open(WindowIds::WINDOW_LEVELLAYER, {}, {{WindowIds::WINDOW_TASK, 7}});
  settle();
  findAll<LevelLayer>(frame).front()->close();
  settle();
  EXPECT_EQ(OtherWindow::shownWith.valueOr(0), 7);

  // The chain rides on the argument, which a fight's way back opens the map with, and no chain.
  OtherWindow::shownWith = {};
  const auto sent = make<LevelWindowData>(2, LevelWindowData::PLAY_ANIMATION);
  windows()->open(WindowIds::WINDOW_LEVELLAYER, sent, {{WindowIds::WINDOW_TASK, 9}});
  settle();
  // Opened again without a chain, so the 9 can only come from what the first opening left on the
  // argument.
  open(sent)->close();
  settle();
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_TASK);
  EXPECT_EQ(OtherWindow::shownWith.valueOr(0), 9);
}

}  // namespace
}  // namespace pelor::test
