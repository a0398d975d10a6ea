/*
 * Sends touches and wheel turns to ScrollContainers on a test stage and checks who reacts: the
 * button inside, the scroller, or one of two nested scrollers. Content is measured in a frame, so
 * the tests advance the stage before they rely on its size. After a release the content may coast,
 * and advance gives it the time to come to rest.
 */
#include "engine/controls/button/Button.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Quad.h"
#include "tests/engine/controls/EventCounter.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

class ScrollerTest : public testing::Test {
 protected:
  static Ref<ScrollContainer> addScroller(Sprite& parent, const Layout& layout) {
    const auto scroller = parent.add<ScrollContainer>({.width = 200, .height = 200});
    scroller->setLayout(layout);
    return scroller;
  }

  test::TestStage stage;
};

TEST_F(ScrollerTest, ADragCancelsTheTapAndCoastsToOneCompletion) {
  const auto scroller = addScroller(*stage.get(), VerticalLayout{});
  const auto button = scroller->content()->add<Button>({.width = 300, .height = 5000});
  stage.advanceFrames();
  const test::EventCounter taps(button, Event::Triggered);
  const test::EventCounter completions(scroller, Event::ScrollComplete);

  // A move of 5 in all, 3 across and 4 up, does not yet count as a drag.
  stage.drag({50, 100}, {53, 96});
  EXPECT_EQ(taps.count(), 1) << "a shaky tap is still a tap";
  stage.tap(Point{50, 250});
  EXPECT_EQ(taps.count(), 1) << "clipped content takes no touches";

  // Mostly upward, so the 30 sideways leave no horizontal scroll, although the button is 100 wider
  // than the view.
  stage.drag({50, 180}, {20, 20});
  const double atRelease = scroller->verticalScrollPosition();
  EXPECT_EQ(button->currentState(), ButtonState::Up);
  EXPECT_EQ(completions.count(), 0);
  stage.advance(2);
  EXPECT_GT(scroller->verticalScrollPosition(), atRelease + 100);
  EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
  EXPECT_EQ(completions.count(), 1);

  stage.drag({50, 180}, {50, 20});
  stage.tap(Point{50, 50});
  EXPECT_FALSE(scroller->isScrolling());
  EXPECT_EQ(taps.count(), 1) << "a touch that stops the content is no tap";
}

TEST_F(ScrollerTest, CrossedScrollersEachTakeTheirOwnDirection) {
  const auto pages = addScroller(*stage.get(), HorizontalLayout{});
  pages->setSnapToPages(true);
  const auto page = addScroller(*pages->content(), VerticalLayout{});
  page->content()->add<Quad>(200, 1000);
  pages->content()->add<Quad>(200, 200);
  stage.advanceFrames();

  stage.press({150, 150});
  // The first move, 2 across and 30 up, settles the direction for this touch, so the 138 across
  // that follow do not turn the page.
  stage.moveTo({148, 120});
  stage.moveTo({10, 100});
  stage.release({10, 100});
  stage.advance(2);
  const double down = page->verticalScrollPosition();
  EXPECT_GT(down, 0);
  EXPECT_EQ(pages->horizontalScrollPosition(), 0);

  stage.drag({150, 150}, {100, 130}, 0.1);
  stage.advance(2);
  EXPECT_EQ(page->verticalScrollPosition(), down);
  EXPECT_EQ(pages->horizontalScrollPosition(), 200);
  EXPECT_EQ(pages->horizontalPageIndex(), 1);

  stage.wheel({100, 100}, 1);
  stage.advance(1);
  EXPECT_EQ(pages->horizontalPageIndex(), 0);
  // Back on the first page, the wheel goes to the inner scroller: two steps of 60 make 120.
  stage.wheel({100, 100}, -2);
  stage.advance(1);
  EXPECT_DOUBLE_EQ(page->verticalScrollPosition(), down + 120);
  EXPECT_EQ(pages->horizontalScrollPosition(), 0);
}

TEST_F(ScrollerTest, CodeMayScrollBeforeTheContentIsMeasured) {
  const auto scroller = addScroller(*stage.get(), VerticalLayout{});
  // There is no content yet; the position is kept until the first frame and then cut to 500 - 200
  // = 300.
  scroller->setVerticalScrollPosition(900);
  scroller->content()->add<Quad>(10, 500);
  stage.advanceFrames();
  EXPECT_EQ(scroller->verticalScrollPosition(), 300);

  scroller->content()->add<Quad>(10, 500);
  // The goal lies beyond the old end of 300 and can be reached only with the new quad, which moves
  // the end to 800.
  scroller->scrollToVerticalPosition(700, 0.2);
  stage.advance(0.1);
  EXPECT_GT(scroller->verticalScrollPosition(), 300);
  EXPECT_LT(scroller->verticalScrollPosition(), 700);
  stage.advance(0.2);
  EXPECT_EQ(scroller->verticalScrollPosition(), 700);
}

TEST_F(ScrollerTest, AScrollListenerCanHoldTheContentAtAnEnd) {
  const auto map = stage->add<ScrollContainer>({.width = 200, .height = 200});
  const auto picture = map->content()->add<Sprite>();
  stage.advanceFrames();
  picture->add<Quad>(900, 200);
  map->on(Event::Scroll, map, [&] {
    // Setting the position to 0 below may raise Scroll again, and that call ends here.
    if (map->horizontalScrollPosition() >= 0) return;
    map->setHorizontalScrollPosition(0);
    map->stopScrolling();
  });

  stage.drag({20, 50}, {180, 50});
  EXPECT_EQ(map->maxHorizontalScrollPosition(), 700) << "it noticed the picture's arrival";
  EXPECT_EQ(map->horizontalScrollPosition(), 0);
  EXPECT_FALSE(map->isScrolling());
}

}  // namespace
}  // namespace pelor
