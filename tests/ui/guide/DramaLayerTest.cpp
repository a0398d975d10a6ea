/*
 * Plays short dialogues from a table of rows written for these tests and checks what the scene
 * shows after each tap or stretch of time. A layer walks through the rows of its drama ID in
 * order, and reports its end through a callback that the fixture counts. Talk rows wait for taps,
 * while a card runs on time. The last test plays a dialogue through the global story factory
 * instead of adding the layer by hand.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetDramaData.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guide/DramaLayer.h"
#include "ui/guide/DramaScene.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/StoryDialogues.h"
#include "ui/toolkit/counters/TypingEffects.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using ui::guide::DramaLayer;
using ui::guide::DramaScene;

// Row types. In a talk row Arg4 is the speaker's name and Arg5 the line; a card uses Arg5 for its
// text.
constexpr int kTalk = 2;
constexpr int kCard = 3;

// Holds four dialogues: 1 is a background with three lines, 2 a line and then a card, 3 a single
// row of type 9, and 4 a line whose Arg1 is left at 0, which makes it the player's.
class Drama : public testing::Test, public TestUi {
 protected:
  Drama() {
    sheets.add<SheetDramaData>({
        {.ID = 1, .Type = 1, .Arg1 = 2000},
        {.ID = 1, .Type = kTalk, .Arg1 = 109, .Arg4 = "Ilvane", .Arg5 = "Hold the gate!"},
        {.ID = 1,
         .Type = kTalk,
         .Arg1 = 109,
         .Arg2 = 1,
         .Arg3 = 1,
         .Arg4 = "Ilvane",
         .Arg5 = "Now!"},
        {.ID = 1, .Type = kTalk, .Arg1 = 0, .Arg4 = "Someone", .Arg5 = "I am here."},
        {.ID = 2, .Type = kTalk, .Arg1 = 6151, .Arg4 = "Grub", .Arg5 = "Mine!"},
        {.ID = 2, .Type = kCard, .Arg1 = 1, .Arg5 = "The gate falls."},
        {.ID = 3, .Type = 9},
        {.ID = 4, .Type = kTalk, .Arg4 = "Someone", .Arg5 = "I am here."},
    });
    enter();
    settle();
  }

  // The dialogue may already be over when this returns, as it is for an ID without rows, so
  // completions can have risen by then.
  Ref<DramaLayer> play(int dramaId) {
    auto layer = make<DramaLayer>(dramaId, Callback<void()>(screen, [this] { ++completions; }));
    screen->addChild(layer);
    settle();
    return layer;
  }

  void tapScreen() { tap(Point{400, 200}); }

  // A count and not a flag, so that a callback fired twice would show.
  int completions = 0;
};

TEST_F(Drama, TalkRowsTypeThenWaitForATapThatFirstCompletesTheLineAndThenEndsIt) {
  const auto layer = play(1);
  const auto scene = layer->scene();
  ASSERT_TRUE(scene->background());
  // The first row sets the background, with its Arg1 of 2000 as the width, and passes on to the
  // talk without a tap.
  EXPECT_EQ(scene->background()->x(), -390);
  EXPECT_NEAR(scene->background()->width(), 2000, 1);
  // It stands on the bottom edge of the screen, whatever its scale.
  EXPECT_NEAR(scene->background()->y() + scene->background()->height(), designArea().height, 1);

  EXPECT_EQ(scene->nameLabel()->text(), "Ilvane");
  EXPECT_EQ(scene->nameLabel()->x(), 250);
  EXPECT_EQ(scene->nameLabel()->color(), 0xFFFF00u);
  ASSERT_TRUE(scene->portrait());
  EXPECT_EQ(scene->portrait()->x(), 0);
  EXPECT_TRUE(shows("Tap to continue"));

  // The line is still being typed, so this tap only fills it in; the speaker stays until the next
  // one.
  tapScreen();
  EXPECT_EQ(scene->line()->text(), "Hold the gate!");
  EXPECT_EQ(scene->nameLabel()->text(), "Ilvane");
  tapScreen();

  // The same speaker from the right: mirrored at the right edge, in red, and not faded in again.
  EXPECT_EQ(scene->line()->wholeText(), "Now!");
  EXPECT_EQ(scene->nameLabel()->x(), 800 - 300 - 150);
  EXPECT_EQ(scene->nameLabel()->color(), 0xFF0000u);
  ASSERT_TRUE(scene->portrait());
  EXPECT_EQ(scene->portrait()->x(), 800);
  // Scaled by -1, the portrait is drawn leftwards from its x, so 800 puts it against the right
  // edge.
  EXPECT_EQ(scene->portrait()->scaleX(), -1);
  EXPECT_EQ(scene->portrait()->alpha(), 1);
  // Gives the line time to finish typing, so that one tap is enough to end it.
  advance(1);
  tapScreen();

  // The player speaks with their own name, whatever the row says.
  EXPECT_EQ(scene->nameLabel()->text(), player()->playerName());
  EXPECT_EQ(completions, 0);
  advance(1);
  tapScreen();
  EXPECT_EQ(completions, 1);
}

TEST_F(Drama, ADialogueEndingOnACardCompletesWhenTheCardIsInAndItsFadeOutThenDoesNothing) {
  const auto layer = play(2);
  advance(1);
  tapScreen();
  tapScreen();
  const auto card = layer->scene()->card();
  ASSERT_TRUE(card);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(shows("The gate falls."));
  // The card completes by time alone: the taps before it left the count at 0.
  advance(1.1);
  EXPECT_EQ(completions, 1);
  layer->removeFromParent();
  layer->dispose();
  // Time passes after the disposal, so a fade-out still pending would have its chance to complete
  // a second time.
  advance(4);
  EXPECT_EQ(completions, 1);
}

TEST_F(Drama, APlayersLineWithoutAPlayerModelShowsTheRowsSpeakerAndStillEnds) {
  const auto data = Global::dataMgr();
  // The model is global, so it is kept in data and put back at the end; the layer must be made
  // while it is gone.
  Global::dataMgr.clear();
  const auto layer = play(4);
  EXPECT_EQ(layer->scene()->nameLabel()->text(), "Someone");
  advance(1);
  tapScreen();
  tapScreen();
  EXPECT_EQ(completions, 1);
  Global::dataMgr.set(data);
}

TEST_F(Drama, ADialogueWithoutRowsOrWithRowsItCannotShowStillEnds) {
  // No row has this ID. Neither dialogue here gets a tap, so both must end by themselves.
  play(404);
  EXPECT_EQ(completions, 1);
  play(3);
  EXPECT_EQ(completions, 2);
}

TEST_F(Drama, AStoryInTownPlaysOnThePopUpLayerAndLeavesItWhenDone) {
  // playStoryDialogue makes its layer through this global hook, which is cleared at the end so
  // that it does not outlast the test.
  storyDialogueFactory = [](int id, Callback<void()> complete) -> Ref<DisplayObject> {
    return make<DramaLayer>(id, std::move(complete));
  };
  playStoryDialogue(2, Callback<void()>(screen, [this] { ++completions; }));
  settle();
  EXPECT_EQ(findAll<DramaLayer>(Global::propUpSp()).size(), 1u);
  advance(1);
  tapScreen();
  tapScreen();
  advance(1.1);
  EXPECT_EQ(completions, 1);
  // The layer is looked for only after settling, since completion alone does not prove that it has
  // left.
  settle();
  EXPECT_TRUE(findAll<DramaLayer>(Global::propUpSp()).empty());
  storyDialogueFactory = nullptr;
}

}  // namespace
}  // namespace pelor::test
