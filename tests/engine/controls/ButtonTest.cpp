/*
 * Drives a Button and a TabBar with simulated touches on a test stage and checks the state, skin,
 * size and events that result. EventCounter counts Triggered and Change, while LoggingTabBar
 * writes its two overridden hooks and its Change event to one log, so that their order can be
 * compared. A selection made from code takes effect at the next frame, so the tests advance the
 * stage before they look.
 */
#include "engine/controls/button/Button.h"
#include "engine/controls/button/TabBar.h"
#include "engine/display/Quad.h"
#include "tests/engine/controls/EventCounter.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point inside{20, 20};
constexpr Point outside{300, 20};

class ButtonTest : public testing::Test {
 protected:
  test::TestStage stage;
  Ref<Button> button = stage->add<Button>({.width = 100, .height = 40});
  test::EventCounter taps{button, Event::Triggered};
};

// The touches before the last release fail in different ways: moved off, cancelled, disabled
// midway, or ended by another finger. The count is read once for them together, and must still be
// 0.
TEST_F(ButtonTest, TriggersOnlyWhenItsOwnTouchEndsOnIt) {
  stage.press(inside);
  EXPECT_EQ(button->currentState(), ButtonState::Down);
  stage.moveTo(outside);
  EXPECT_EQ(button->currentState(), ButtonState::Up);
  stage.release(outside);

  stage.press(inside);
  stage->cancelTouches();

  stage.press(inside);
  button->setEnabled(false);
  stage.release(inside);
  stage.tap(inside);
  EXPECT_EQ(button->currentState(), ButtonState::Disabled);
  button->setEnabled(true);

  // Touch 1 holds the button, so the end of touch 2 on the same spot does not trigger it.
  stage.press(inside, 1);
  stage.press(inside, 2);
  stage.release(inside, 2);
  EXPECT_EQ(taps.count(), 0);
  stage.release(inside, 1);
  EXPECT_EQ(taps.count(), 1);
}

TEST_F(ButtonTest, ShowsTheSkinOfItsStateAndSelection) {
  const auto up = make<Quad>(10, 10);
  const auto down = make<Quad>(10, 10);
  const auto chosen = make<Quad>(10, 10);
  button->setDefaultSkin(up);
  button->setSkin(ButtonState::Down, down);
  button->setDefaultSelectedSkin(chosen);
  button->setToggle(true);
  const test::EventCounter changes(button, Event::Change);
  const auto shown = [&] {
    stage.advanceFrames();
    EXPECT_EQ(button->numChildren(), 1);
    return button->childAt(0);
  };

  // No hover skin is set, so the default one shows, stretched from 10 by 10 to the button's size.
  stage.hover(inside);
  EXPECT_EQ(shown(), up);
  EXPECT_EQ(up->bounds(), (Rect{0, 0, 100, 40}));
  stage.press(inside);
  EXPECT_EQ(shown(), down);
  stage.release(inside);
  EXPECT_EQ(shown(), chosen);
  // A selected button keeps its selected skin while held, ahead of the plain Down skin.
  stage.press(inside);
  EXPECT_EQ(shown(), chosen);
  EXPECT_EQ(changes.count(), 1);

  button->dispose();
  EXPECT_TRUE(up->isDisposed());
}

TEST_F(ButtonTest, MeasuresItsContentAndMayGoInItsOwnTap) {
  // Clears the 100 by 40 of the fixture so that the content decides: width 30 + 5 + 5 = 40 beats
  // the skin's 10, and the skin's height 50 beats 20 + 10 = 30.
  button->setExplicitSize({}, {});
  button->setDefaultSkin(make<Quad>(10, 50));
  button->setDefaultIcon(make<Quad>(30, 20));
  button->setPadding(Insets::all(5));
  button->setToggle(true);
  button->validate();
  EXPECT_EQ(button->size(), (Size{40, 50}));
  EXPECT_EQ(button->icons().defaultValue->position(), (Point{5, 15}));

  button->on(Event::Triggered, stage.get(), [this] { disposeAndReset(button); });
  stage.tap(inside);
  EXPECT_EQ(stage->numChildren(), 0);
}

class LoggingTabBar : public TabBar {
 public:
  bool checkIndex(int oldIndex, int nowIndex) override {
    log.push_back(fmt::format("check {} {}", oldIndex, nowIndex));
    // Refusing an index stops the move: neither changeIndex nor the Change event follows.
    return nowIndex != locked;
  }
  void changeIndex(int oldIndex, int nowIndex) override {
    log.push_back(fmt::format("change {} {}", oldIndex, nowIndex));
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  int locked = 2;
};

class TabBarTest : public testing::Test {
 protected:
  TabBarTest() {
    // Listens before the data arrives, so that the first selection is in the log too.
    bar->on(Event::Change, bar, [this] { bar->log.emplace_back("event"); });
    bar->setDataProvider({"One", "Two", "A long third"});
    stage.advanceFrames();
  }

  test::TestStage stage;
  Ref<LoggingTabBar> bar = stage->add<LoggingTabBar>();
};

TEST_F(TabBarTest, AsksThenTellsThenMovesOnATap) {
  EXPECT_THAT(bar->takeLog(), ElementsAre("event", "change -1 0"));
  stage.tap(bar->tabs()[1]);
  EXPECT_THAT(bar->takeLog(), ElementsAre("check 0 1", "change 0 1", "event"));
  stage.tap(bar->tabs()[1]);
  EXPECT_THAT(bar->takeLog(), ElementsAre("check 1 1", "change 1 1"));
  stage.tap(bar->tabs()[2]);
  EXPECT_THAT(bar->takeLog(), ElementsAre("check 1 2"));

  EXPECT_EQ(bar->selected<std::string>(), "Two");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bar->tabs()[i]->isSelected(), i == 1);
}

TEST_F(TabBarTest, TriesASelectionFromCodeAtTheNextDraw) {
  bar->takeLog();
  bar->setSelectedIndex(1);
  EXPECT_THAT(bar->log, IsEmpty());
  stage.advanceFrames();
  EXPECT_THAT(bar->takeLog(), ElementsAre("check 0 1", "change 0 1", "event"));

  // 1 is selected already and 7 is beyond the three tabs, so only 2 gets as far as checkIndex,
  // which refuses it.
  for (const int index : {1, 2, 7}) {
    bar->setSelectedIndex(index);
    stage.advanceFrames();
    EXPECT_EQ(bar->selectedIndex(), 1);
  }
  EXPECT_THAT(bar->takeLog(), ElementsAre("check 1 2"));

  bar->setDataProvider({});
  stage.advanceFrames();
  EXPECT_THAT(bar->takeLog(), ElementsAre("event", "change -1 -1"));
  EXPECT_EQ(bar->numChildren(), 0);
}

TEST_F(TabBarTest, GivesAllTabsOneSize) {
  EXPECT_EQ(bar->tabs()[0]->width(), bar->tabs()[2]->naturalSize().width);

  bar->setDirection(TabBar::Direction::Vertical);
  bar->setGap(12);
  bar->setSize(170, 144);
  bar->validate();
  // (144 - 2 * 12) / 3 = 40 for each tab, so the third starts at 2 * (40 + 12) = 104.
  EXPECT_EQ(bar->tabs()[2]->bounds(), (Rect{0, 104, 170, 40}));
}

}  // namespace
}  // namespace pelor
