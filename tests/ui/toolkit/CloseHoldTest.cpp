#include <gmock/gmock.h>

#include "engine/display/Stage.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::test {
namespace {

/// A close over a button of what lies beneath, as a window's close stands over the town's Quest
/// button: the close goes as it is tapped, and the button counts the taps that reach it.
class CloseHoldTest : public testing::Test, public TestUi {
 protected:
  void SetUp() override { build(); }

  void build() {
    screen->disposeChildren();
    reached = 0;
    beneath = screen->add<GameImageButton>({.x = 700, .y = 10});
    beneath->setUrl("hall/combat");
    beneath->setSize(80, 80);
    beneath->on(Event::Triggered, screen.get(), [this] { ++reached; });
    close = screen->add<GameImageButton>({.x = 715, .y = 15});
    close->packImage("ui/ui", "close");
    close->setSize(64, 60);
    close->on(Event::Triggered, screen.get(), [this] { close->removeFromParent(); });
    settle();
    at = close->globalBounds().center();
  }

  Ref<GameImageButton> beneath;
  Ref<GameImageButton> close;
  Point at;
  int reached = 0;
};

// A tap too many comes a fifth to two fifths of a second after the first, and so up to more than
// half a second after the lift that closed; a tap after the hold is the player's own. A long frame
// in between, as the town built again behind the close, counts as a short one.
TEST_F(CloseHoldTest, TheSpotOfAClosedCloseTakesNoTapForAMoment) {
  struct Case {
    const char* name;
    double firstFrame;
    double after;
    int reaches;
  };
  for (const Case& again :
       {Case{"a fifth of a second", 0, 0.2, 0}, Case{"a third", 0, 0.33, 0},
        Case{"two fifths", 0, 0.4, 0}, Case{"two fifths and the lift and press again", 0, 0.56, 0},
        Case{"after a long frame", 1.5, 0.2, 0}, Case{"once the hold is over", 0, 0.8, 1}}) {
    SCOPED_TRACE(again.name);
    build();
    stage.tap(at);
    ASSERT_FALSE(close->parent()) << "the close has gone";
    if (again.firstFrame > 0) stage->advanceTime(again.firstFrame);
    stage.advance(again.after - 2 * TestStage::kFrameSeconds);
    stage.tap(at);
    EXPECT_EQ(reached, again.reaches);
    advance(1);
  }
}

// The hold covers the close and a finger's width around it, and nothing further.
TEST_F(CloseHoldTest, OnlyTheClosesSpotHolds) {
  stage.tap(at);
  const Rect bounds = beneath->globalBounds();
  EXPECT_TRUE(CloseHold::holds({715 - CloseHold::margin + 1, 15 - CloseHold::margin + 1}));
  EXPECT_FALSE(CloseHold::holds({715 - CloseHold::margin - 1, at.y}));
  stage.tap({bounds.x + 2, bounds.bottom() - 2});
  EXPECT_EQ(reached, 0) << "within a finger's width of the close";
  int besides = 0;
  const auto elsewhere = screen->add<GameImageButton>({.x = 100, .y = 100});
  elsewhere->setUrl("hall/combat");
  elsewhere->setSize(80, 80);
  elsewhere->on(Event::Triggered, screen.get(), [&] { ++besides; });
  stage.tap(elsewhere);
  EXPECT_EQ(besides, 1);
  advance(CloseHold::holdSeconds);
  EXPECT_FALSE(CloseHold::holds(at));
}

// A button that closes nothing holds nothing.
TEST_F(CloseHoldTest, AButtonThatClosesNothingHoldsNothing) {
  close->removeFromParent();
  beneath->on(Event::Triggered, screen.get(), [this] { beneath->removeFromParent(); });
  stage.tap(beneath);
  EXPECT_FALSE(CloseHold::holds(beneath->globalBounds().center()));
}

}  // namespace
}  // namespace pelor::test
