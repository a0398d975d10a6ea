#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/display/Stage.h"
#include "game/data/Lang.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/SidePanePopUp.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::test {
namespace {

/// A window of its own text button, which closes it.
class DoneWindow : public GameWindows {
 public:
  DoneWindow() : GameWindows(300, 200) {}
  Ref<GameButton> done;

 protected:
  void initialize() override {
    done = add<GameButton>({.x = 100, .y = 80, .width = 110}, "Done");
    done->on(Event::Triggered, this, [this] { removeFromParent(); });
  }
};

/// A panel whose one button, filling it, slides a pane out beside it; the pane's own text button,
/// as wide as the pane, slides it back. The pane's left part comes to lie over the panel's button.
class PanelWithSidePane : public SidePanePopUp {
 public:
  PanelWithSidePane() : SidePanePopUp(400, 200) {}
  Ref<GameButton> back;
  int opened = 0;

 protected:
  void onCreate() override {
    SidePanePopUp::onCreate();
    const auto open = add<GameButton>({.width = 400, .height = 200}, "Recipe");
    open->on(Event::Triggered, this, [this] {
      if (sidePane()) return;
      ++opened;
      const auto pane = make<Sprite>();
      back = pane->add<GameButton>({.width = 200, .height = 200}, "Return");
      back->on(Event::Triggered, this, [this] { closeSidePane(); });
      openSidePane(pane);
    });
  }
};

/// Buttons that take their own screen down, of every kind, over a button that fills the screen
/// beneath and counts the taps that reach it.
class TakenDownHoldTest : public testing::Test, public TestUi {
 protected:
  void SetUp() override {
    beneath = screen->add<GameImageButton>();
    beneath->setUrl("hall/combat");
    beneath->setSize(stage->width(), stage->height());
    beneath->on(Event::Triggered, screen.get(), [this] { ++reached; });
    settle();
  }

  /// A modal pop-up holding `control`, which takes the pop-up down as it is tapped.
  Ref<DisplayObject> popUpWith(const Ref<DisplayObject>& control, DisplayObject& tapped) {
    const auto popUp = make<Sprite>();
    popUp->addChild({.x = 40, .y = 40}, control);
    tapped.on(Event::Triggered, popUp.get(),
              [self = popUp.get()] { PopUpManager::removePopUp(Ref<DisplayObject>(self)); });
    WayOut::mark(tapped);
    PopUpManager::addPopUp(popUp);
    settle();
    return control;
  }

  /// Taps the control, and again at its spot two fifths of a second later, as a hand does; how
  /// many of the taps reached what lies beneath.
  int tapTwice(const Ref<DisplayObject>& control) {
    stage->validate();
    const Point at = control->globalBounds().center();
    stage.tap(at);
    stage.advance(0.4);
    stage.tap(at);
    advance(1);
    return reached;
  }

  Ref<GameImageButton> beneath;
  int reached = 0;
};

// The dialogs' buttons, a text button, a caption that reports a tap on its text, and a window's own
// text button: each holds its spot as it takes its screen down, and the tap too many reaches
// nothing beneath.
TEST_F(TakenDownHoldTest, AButtonThatTakesItsScreenDownHoldsItsSpotWhateverItsKind) {
  struct Case {
    const char* name;
    std::function<Ref<DisplayObject>()> show;
  };
  const Case cases[] = {
      {"a dialog's OK",
       [&] {
         windows()->confirmMsg("Sure?", {screen, [](bool) {}});
         settle();
         return findText(Lang::OK());
       }},
      {"a dialog's Cancel",
       [&] {
         windows()->confirmMsg("Sure?", {screen, [](bool) {}});
         settle();
         return findText(Lang::Cancel());
       }},
      {"a notice's OK",
       [&] {
         windows()->textMsg("Noted.");
         settle();
         return findText(Lang::OK());
       }},
      {"a text button",
       [&] {
         const auto button = make<GameButton>("Back");
         return popUpWith(button, *button);
       }},
      {"a caption",
       [&] {
         const auto caption = make<SpriteButton>();
         const auto text = caption->add<GameLabel>({.width = 100}, "Fight on");
         popUpWith(caption, *caption);
         return Ref<DisplayObject>(text);
       }},
      {"a window's text button",
       [&] {
         const auto window = screen->add<DoneWindow>({.x = 200, .y = 100});
         settle();
         return Ref<DisplayObject>(window->done);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    reached = 0;
    const auto control = each.show();
    ASSERT_TRUE(control);
    EXPECT_EQ(tapTwice(control), 0);
    EXPECT_TRUE(PopUpManager::popUps().empty());
    advance(CloseHold::holdSeconds);
  }
}

// A button that leaves its screen standing holds nothing, nor does a screen that goes otherwise
// than for a tap on a button within it.
TEST_F(TakenDownHoldTest, AScreenThatGoesOtherwiseHoldsNothing) {
  {
    SCOPED_TRACE("an OK that keeps its dialog");
    int answers = 0;
    windows()->confirmMsg("Sure?", {screen, [&](bool) { ++answers; }}, {.confirmColse = false});
    settle();
    const auto ok = findText(Lang::OK());
    const Point at = ok->globalBounds().center();
    stage.tap(at);
    stage.advance(0.4);
    EXPECT_FALSE(CloseHold::holds(at));
    stage.tap(at);
    EXPECT_EQ(answers, 2) << "every OK calls back";
    PopUpManager::removeAll();
    settle();
  }
  {
    SCOPED_TRACE("a pop-up taken down by its owner after a tap elsewhere");
    const auto button = make<GameButton>("Wait");
    const auto popUp = make<Sprite>();
    popUp->addChild({.x = 40, .y = 40}, button);
    WayOut::mark(*button);
    PopUpManager::addPopUp(popUp);
    settle();
    const Point at = button->globalBounds().center();
    stage.tap(at);
    PopUpManager::removePopUp(popUp);
    settle();
    EXPECT_FALSE(CloseHold::holds(at));
    reached = 0;
    stage.tap(at);
    EXPECT_EQ(reached, 1);
  }
}

// A side pane that its own button slides back holds that button's spot: the tap too many, on the
// left of the pane's Return, lands where the panel's button has come back, and must not open the
// pane again.
TEST_F(TakenDownHoldTest, APaneSlidBackByItsOwnButtonHoldsItsSpot) {
  const auto panel = make<PanelWithSidePane>();
  windows()->toopTip(panel);
  settle();
  tap("Recipe");
  advance(1);
  ASSERT_EQ(panel->opened, 1);
  ASSERT_TRUE(panel->back);
  stage->validate();
  const Rect back = panel->back->globalBounds();
  const Point at{back.x + 40, back.center().y};
  stage.tap(at);
  stage.advance(0.4);
  ASSERT_FALSE(panel->sidePane()) << "the pane has slid back";
  stage.tap(at);
  advance(1);
  EXPECT_EQ(panel->opened, 1);
  EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace pelor::test
