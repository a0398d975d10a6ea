#include <gmock/gmock.h>

#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/hall/overlay/MenuLayer.h"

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
