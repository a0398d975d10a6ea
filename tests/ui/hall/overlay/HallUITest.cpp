#include <algorithm>

#include <gmock/gmock.h>

#include "engine/controls/button/Button.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "tests/ui/hall/overlay/TestWindow.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::hall::ActivityButton;
using ui::hall::HallScrollUI;
using ui::hall::HallUI;

class HallUITest : public testing::Test, public TestUi {
 protected:
  HallUITest() { sheets.add(SheetRoleLevelData{.Level = 10, .NeedExp = 100, .MaxPower = 60}); }

  Ref<HallUI> show() {
    overlay = screen->add<HallUI>(800.0, 450.0);
    settle();
    return overlay;
  }
  /// The buttons for account binding.
  int bindingButtons() const {
    int count = 0;
    for (const auto& button : findAll<ActivityButton>(overlay)) {
      count += button->actionId() == WindowIds::WINDOW_BOUND_ACCOUNT;
    }
    return count;
  }

  Ref<HallUI> overlay;
};

TEST_F(HallUITest, StripsAreBuiltOnceAndSlideAway) {
  enter();
  show();
  overlay->stop();  // not built: nothing
  EXPECT_FALSE(overlay->topStrip());
  overlay->start();
  EXPECT_EQ(overlay->topStrip()->y(), HallUI::topHiddenY);
  EXPECT_EQ(overlay->bottomStrip()->y(), HallUI::bottomHiddenY);
  advance(0.35);
  EXPECT_EQ(overlay->topStrip()->y(), 0);
  EXPECT_EQ(overlay->bottomStrip()->y(), 0);

  // A city switch initialises the live overlay again.
  const int children = overlay->topStrip()->numChildren();
  overlay->init();
  EXPECT_EQ(overlay->topStrip()->numChildren(), children);
  EXPECT_EQ(findAll<HallScrollUI>(overlay).size(), 1u);

  overlay->stop();
  advance(0.35);
  EXPECT_FALSE(overlay->topStrip()->visible());
  EXPECT_EQ(overlay->bottomStrip()->y(), HallUI::bottomHiddenY);
  overlay->start();
  EXPECT_TRUE(overlay->topStrip()->visible());
  advance(0.35);
  EXPECT_EQ(overlay->topStrip()->y(), 0);
}

TEST_F(HallUITest, AStartDuringTheSlideOutTurnsItBack) {
  enter();
  show();
  overlay->init();
  overlay->stop();
  advance(0.15);
  const double halfway = overlay->topStrip()->y();
  EXPECT_LT(halfway, 0);
  overlay->start();
  advance(0.01);
  EXPECT_GT(overlay->topStrip()->y(), halfway);
  advance(0.4);
  EXPECT_TRUE(overlay->bottomStrip()->visible());
  EXPECT_EQ(overlay->topStrip()->y(), 0);
}

// The windows' close buttons stand over the quest button and the event buttons: a close tapped
// once too often, as the strips slide back in (where the quest button passes under it) and just
// after they stand, opens nothing of the town, in the standard frame and over a full-screen window;
// a tap there once they have stood in place for a moment is the player's own.
TEST_F(HallUITest, ATapTooManyOnAWindowsCloseOpensNothingOfTheTown) {
  enter();
  provideTestWindows();
  show();
  overlay->init();
  settle();
  int tapped = 0;
  for (const auto& button : findAll<Button>(overlay)) {
    button->on(Event::Triggered, overlay.get(), [&] { ++tapped; });
  }
  for (const int id : {WindowIds::WINDOW_TASK, WindowIds::WINDOW_LEVELLAYER}) {
    SCOPED_TRACE(id);
    windows()->open(id);
    overlay->stop();
    advance(0.5);
    const auto close = frame->window()->windowClose();
    ASSERT_TRUE(close);
    const Point at = close->globalBounds().center();
    tap(at);
    ASSERT_FALSE(frame->window());
    overlay->start();
    // A tap too many comes a fifth to two fifths of a second after the first.
    advance(0.2);
    int overButton = 0;
    for (int again = 0; again < 4; ++again) {
      // One that lands on a town's button is taken by the close's held spot or by the overlay,
      // not let through to the town under it, where it would walk the hero off to the spot under
      // the button.
      const auto buttons = findAll<Button>(overlay);
      if (std::ranges::any_of(buttons,
                              [&](const auto& b) { return b->globalBounds().contains(at); })) {
        ++overButton;
        bool taken = CloseHold::holds(at);
        for (Ref<DisplayObject> hit = stage->hitTest(at); hit && !taken; hit = hit->parent()) {
          taken = hit == overlay;
        }
        EXPECT_TRUE(taken) << again;
      }
      stage.tap(at);
      advance(0.05 - 2 * TestStage::kFrameSeconds);
    }
    EXPECT_EQ(tapped, 0);
    EXPECT_GT(overButton, 0);
    advance(0.2);
    stage.tap(at);
    EXPECT_EQ(tapped, 1) << "the town's button under the close takes a tap of its own";
    tapped = 0;
  }

  // A long frame, as that of the town drawn again behind a full-screen window, does not end the
  // hold at once: the tap too many that the player made while it was drawn comes after it.
  windows()->open(WindowIds::WINDOW_LEVELLAYER);
  overlay->stop();
  advance(0.5);
  const Point at = frame->window()->windowClose()->globalBounds().center();
  tap(at);
  overlay->start();
  stage->advanceTime(0.5);
  stage.tap(at);
  EXPECT_EQ(tapped, 0);
}

TEST_F(HallUITest, TheBindingButtonShowsUntilTheAccountIsBound) {
  enter();
  show()->init();
  EXPECT_EQ(bindingButtons(), 1);
  overlay->dispose();
  player()->BoundAccountFlag = 1;
  show()->init();
  EXPECT_EQ(bindingButtons(), 0);
}

}  // namespace
}  // namespace pelor::test
