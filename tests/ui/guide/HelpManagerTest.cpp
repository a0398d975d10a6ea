#include <gmock/gmock.h>

#include "engine/display/Quad.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpLabel.h"
#include "ui/guide/HelpManager.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::guide::GuidePane;
using ui::guide::HelpArrow;
using ui::guide::HelpLabel;
using ui::guide::HelpManager;

/// A control that counts its taps, as the guide passes them on.
class Target : public SpriteButton {
 public:
  void onCreate() override {
    SpriteButton::onCreate();
    add<Quad>(200, 100);
    setSize(200, 100);
    on(Event::Triggered, this, [this] { ++taps; });
  }

  int taps = 0;
};

class Guide : public testing::Test, public TestUi {
 protected:
  Guide() {
    // Steps in the order of their levels: the first two need no level, the others level 3.
    sheets.add<SheetHelpData>({
        {.ID = 1, .ActionId = 1, .SucceedingId = 2, .Desc = "Cast it"},
        {.ID = 2, .ActionId = 2},
        {.ID = 3,
         .ActionId = 40,
         .SucceedingId = 41,
         .Desc = "Open the bag",
         .LevelId = 3,
         .DescX = 200,
         .DescY = 100},
        {.ID = 4, .ActionId = 41, .LevelId = 3},
        {.ID = 5, .ActionId = 78, .Desc = "Talk to the smith", .LevelId = 3},
    });
    enter();
    settle();
    guide->init();
    Global::helpMgr.set(guide);
  }

  void progress(int step, int level = 0) {
    player()->NewbieGuideStep = step;
    player()->MaxNormalDungeonId = level;
  }

  Ref<Target> control(double x = 300, double y = 200) {
    return screen->add<Target>({.x = x, .y = y});
  }

  bool isShowing() const { return guide->pane() && PopUpManager::isPopUp(guide->pane()); }

  Ref<HelpManager> guide = make<HelpManager>();
};

TEST_F(Guide, OnlyTheDueStepShowsAndOnlyAStepFurtherOnIsRemembered) {
  struct Case {
    int step;
    int level;
    int action;
    bool shows;
  };
  for (const auto& [step, level, action, expected] : {
           Case{2, 3, 40, true},    // due: ID is one past the progress
           Case{3, 3, 40, false},   // done already
           Case{1, 3, 40, false},   // two ahead: remembered, not shown
           Case{2, 2, 40, false},   // its level is not passed yet
           Case{2, 3, 999, false},  // no such step
       }) {
    guide->clearAll();
    progress(step, level);
    guide->TheRegistry(action, control());
    EXPECT_EQ(isShowing(), expected) << step << " " << level << " " << action;
    EXPECT_EQ(guide->currentActionId(), expected ? action : HelpManager::kNone);
  }
}

TEST_F(Guide, ThePointerFollowsTheControlAndATapOnItRecordsTheStepAndTapsTheControl) {
  progress(2, 3);
  const auto bag = control(300, 200);
  guide->TheRegistry(40, bag);
  settle();
  const auto arrow = guide->pane()->arrow();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->visible());
  EXPECT_EQ(arrow->position(), Point(400, 250));
  EXPECT_TRUE(shows("Open the bag"));

  bag->setX(400);
  settle();
  EXPECT_EQ(arrow->x(), 500);

  // Beside the pointer's hit area, a tap on the control itself is swallowed by the pane.
  tap(Point{405, 205});
  EXPECT_EQ(bag->taps, 0);
  EXPECT_THAT(server.requests(), testing::Not(testing::Contains("SetNewbieGuideStep")));

  tap(Point{500, 250});
  EXPECT_EQ(bag->taps, 1);
  EXPECT_EQ(player()->NewbieGuideStep, 3);
  EXPECT_EQ(server.take<request::SetNewbieGuideStep>().step, 3);
  EXPECT_EQ(server.take<request::UpdateClientGuideData>().value, 40);
  EXPECT_FALSE(isShowing());
  EXPECT_EQ(guide->currentStepId(), HelpManager::kNone);
  EXPECT_THAT(host->takeReports(), testing::Contains("任务 新手引导=3"));
}

TEST_F(Guide, APopUpThatOffersItsControlAsItIsMadeStaysUnderTheStep) {
  progress(2, 3);
  const auto box = make<Sprite>();
  const auto bag = box->add<Target>({.x = 300, .y = 200});
  guide->TheRegistry(40, bag);
  PopUpManager::addPopUp(box, {.isModal = false, .isCentered = false});
  settle();
  // Only through the pointer, which lies over the control.
  tap(Point{305, 205});
  EXPECT_EQ(bag->taps, 0);
  tap(Point{400, 250});
  EXPECT_EQ(bag->taps, 1);
  EXPECT_EQ(player()->NewbieGuideStep, 3);

  // A pop-up that comes later and holds no step's control may lie over the step.
  progress(2, 3);
  guide->TheRegistry(40, control(300, 200));
  const auto other = make<Sprite>();
  PopUpManager::addPopUp(other, {.isModal = false, .isCentered = false});
  settle();
  EXPECT_EQ(PopUpManager::popUps().back(), Ref<DisplayObject>(other));
}

TEST_F(Guide, APointerOffScreenStaysHidden) {
  progress(2, 3);
  guide->TheRegistry(40, control(-200, -100));
  settle();
  EXPECT_FALSE(guide->pane()->arrow()->visible());
}

TEST_F(Guide, ATapOnTheStepShowsTheNextAtOnceOnARememberedControlAndReportsTheTappedStep) {
  progress(2, 3);
  const auto first = control(100, 100);
  const auto second = control(500, 100);
  guide->TheRegistry(41, second);  // remembered: one step further on
  guide->TheRegistry(40, first);
  settle();
  host->takeReports();
  tap(Point{200, 150});

  EXPECT_EQ(first->taps, 1);
  EXPECT_TRUE(isShowing());
  EXPECT_EQ(guide->currentActionId(), 41);
  settle();
  EXPECT_EQ(guide->pane()->arrow()->x(), 600);
  EXPECT_THAT(host->takeReports(), ElementsAre("任务 新手引导=3"));
}

TEST_F(Guide, TheOpeningUltimatesTakeATapAnywhereAndTheChainedStepKeepsItsTapTarget) {
  progress(0);
  const auto first = control(100, 300);
  const auto second = control(200, 300);
  guide->TheRegistry(2, second);
  guide->TheRegistry(1, first);
  settle();
  host->takeReports();

  tap(Point{700, 50});
  EXPECT_EQ(first->taps, 1);
  EXPECT_EQ(guide->currentActionId(), 2);
  EXPECT_TRUE(guide->pane()->tapTarget());
  EXPECT_THAT(host->takeReports(), ElementsAre("任务 新手引导=1"));

  tap(Point{700, 50});
  EXPECT_EQ(second->taps, 1);
  EXPECT_EQ(player()->NewbieGuideStep, 2);
  EXPECT_FALSE(isShowing());
}

TEST_F(Guide, ClearAllForgetsTheStepThatShowed) {
  progress(2, 3);
  guide->TheRegistry(40, control());
  guide->clearAll();
  EXPECT_FALSE(guide->pane());
  EXPECT_EQ(guide->currentActionId(), HelpManager::kNone);
  EXPECT_EQ(guide->currentStepId(), HelpManager::kNone);

  // Once the step is done elsewhere, the same control offered again stays unguided.
  progress(3, 3);
  guide->TheRegistry(40, control());
  EXPECT_FALSE(isShowing());
}

TEST_F(Guide, AStepToAPersonOfTheTownIsTappedOnTheBubblesOwnPointer) {
  progress(4, 3);
  guide->TheRegistry(78, control());
  settle();
  EXPECT_FALSE(guide->pane()->arrow());
  const auto bubbleArrows = findAll<HelpArrow>(guide->pane()->label());
  ASSERT_EQ(bubbleArrows.size(), 1u);
  tap(bubbleArrows[0]->localToGlobal({0, 0}));
  EXPECT_EQ(player()->NewbieGuideStep, 5);
}

TEST_F(Guide, TheLevelReachedCountsTheStepsOfPassedLevelsAsDone) {
  progress(0, 3);
  guide->changeMaxNormalDungeonId();
  EXPECT_EQ(player()->NewbieGuideStep, 5);

  // Reported as new, the level's own steps stay due.
  progress(0, 3);
  Global::normalMgr()->dispatch(GameEvent::MAX_NORMAL_DUNGEONID);
  EXPECT_EQ(player()->NewbieGuideStep, 2);

  progress(0, 0);
  guide->changeMaxNormalDungeonId();
  EXPECT_EQ(player()->NewbieGuideStep, 0);
}

TEST_F(Guide, FromTheLastGuidedLevelOnTheGuideIsClosed) {
  progress(2, 3);
  guide->TheRegistry(40, control());
  player()->MaxNormalDungeonId = 232;
  guide->changeMaxNormalDungeonId();
  EXPECT_TRUE(guide->isClosed());
  EXPECT_FALSE(guide->pane());
  progress(2, 3);
  guide->TheRegistry(40, control());
  EXPECT_FALSE(guide->pane());
}

class GuideBubbles : public testing::Test, public TestUi {};

// The sample's bubble draws a dark band for the words from y 90 to 162 of its own space; each
// step's words keep a margin within it, at either side that Ilvane faces from.
TEST_F(GuideBubbles, EverySampleStepsWordsStandWithinTheirBand) {
  constexpr double bandTop = 90;
  constexpr double bandBottom = 162;
  constexpr double margin = 6;
  int bubbles = 0;
  for (const auto& row : SheetHelpData::getDatas()) {
    if (row->Desc.empty()) continue;
    ++bubbles;
    const auto bubble = screen->add<HelpLabel>();
    bubble->init(row);
    settle();
    const auto words = findAll<GameLabel>(bubble).at(0);
    EXPECT_GE(words->y(), bandTop + margin) << row->Desc;
    EXPECT_LE(words->y() + words->height(), bandBottom - margin) << row->Desc;
    bubble->removeFromParent();
  }
  EXPECT_GT(bubbles, 5);
}

}  // namespace
}  // namespace pelor::test
