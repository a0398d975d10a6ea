/*
 * Sends touches, mouse moves, wheel turns and text to a stage and compares what the display
 * objects hear. The fixture lays two 50 by 50 quads side by side in a panel, and watch() writes
 * each touch phase an object hears into a shared log, so the order of the entries shows both the
 * target and the bubbling. Cases that are not interested in the press clear the log after it.
 */
#include "engine/display/InputEvents.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "tests/support/display/TestStage.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

class Input : public testing::Test {
 protected:
  void watch(const Ref<DisplayObject>& object, const std::string& name) {
    object->on(Event::Touch, stage.get(), [this, name](TouchEvent& event) {
      // The phase is used as an index, so these names must stay in the order of the enum's values;
      // at() throws on a phase beyond them.
      constexpr std::array kPhases{"began", "moved", "ended", "cancelled", "hover", "left"};
      log.push_back(name + " " + kPhases.at(static_cast<std::size_t>(event.phase())));
      last = event.touch();
    });
  }

  std::vector<std::string> log;
  Touch last;
  TestStage stage{200, 100, 2};
  // With the panel at x 20, left covers stage x 20 to 70 and right 70 to 120, both down to y 50.
  // The coordinates in the cases rely on this.
  Ref<Sprite> panel = stage->add<Sprite>({.x = 20});
  Ref<Quad> left = panel->add<Quad>(50, 50);
  Ref<Quad> right = panel->add<Quad>({.x = 50}, 50, 50);
};

TEST_F(Input, TheHitTestSkipsWhatIsHiddenUntouchableOrClipped) {
  const auto cover = stage->add<Sprite>();
  // A fully transparent quad still takes the hit; alpha plays no part in the hit test.
  const auto glass = cover->add<Quad>({.alpha = 0}, 200, 100);
  EXPECT_EQ(stage->hitTest({30, 10}), glass);

  for (const Placement& change :
       {Placement{.visible = false}, {.touchable = false}, {.scale = 0}}) {
    cover->place(change);
    EXPECT_EQ(stage->hitTest({30, 10}), left);
    // Undoes the change, so that each round tests one reason alone.
    cover->place({.scale = 1, .visible = true, .touchable = true});
  }
  cover->setClipRect(Rect{0, 0, 5, 5});
  EXPECT_EQ(stage->hitTest({70, 10}), right);
  EXPECT_EQ(stage->hitTest({190, 90}), stage.get());
  EXPECT_FALSE(stage->hitTest({-1, 0}));
}

TEST_F(Input, EachFingerStaysWithItsFirstTargetAndBubbles) {
  watch(left, "left");
  watch(right, "right");
  watch(panel, "panel");
  // Stopping here keeps the event from the panel, yet the logging listener on the same quad has
  // heard it.
  right->on(Event::Touch, right, [](Event& event) { event.stopPropagation(); });

  stage.press({30, 10}, 1);
  stage.press({80, 10}, 2);
  stage.release({80, 10}, 2);
  // Finger 1 is now over right but still reports to left. In the panel's coordinates it is at 90 -
  // 20 = 70, and it has moved by 90 - 30 = 60 and 20 - 10 = 10.
  stage.moveTo({90, 20}, 1);
  EXPECT_THAT(log, ElementsAre("left began", "panel began", "right began", "right ended",
                               "left moved", "panel moved"));
  EXPECT_EQ(last.id, 1);
  EXPECT_EQ(last.locationIn(panel), (Point{70, 20}));
  EXPECT_EQ(last.movementIn(panel), (Point{60, 10}));
  EXPECT_FALSE(last.isInside(left));
}

TEST_F(Input, AncestorsHearATouchOutWhenItsTargetIsDisposed) {
  watch(panel, "panel");
  left->on(Event::Touch, left, [&] { disposeAndReset(left); });
  stage.tap(Point{30, 10});
  EXPECT_THAT(log, ElementsAre("panel began", "panel ended"));
}

TEST_F(Input, ACapturedTouchIsCancelledForItsFormerTarget) {
  watch(left, "left");
  watch(panel, "panel");
  stage.press({30, 10});
  log.clear();
  // Only the former target hears the cancellation. The panel, though an ancestor of left, logs
  // none, because it now owns the touch.
  stage->captureTouch(0, panel);
  stage.release({30, 10});
  EXPECT_THAT(log, ElementsAre("left cancelled", "panel ended"));
}

TEST_F(Input, ALostReleaseCancelsTheTouch) {
  watch(left, "left");
  stage.press({30, 10});
  // A second press of the same finger means that its release got lost, so the first touch is
  // cancelled before a new one begins.
  stage.press({30, 10});
  stage->cancelTouches();
  stage.release({30, 10});
  EXPECT_THAT(log, ElementsAre("left began", "left cancelled", "left began", "left cancelled"));
}

TEST_F(Input, OnlyThoseThatTheMouseLeavesAreTold) {
  watch(left, "quad");
  watch(panel, "panel");
  stage.hover({30, 10});
  // Going from one quad to the other stays within the panel, so the panel hears another hover and
  // not that the mouse left.
  stage.hover({80, 10});
  stage.hover({190, 90});
  EXPECT_THAT(log,
              ElementsAre("quad hover", "panel hover", "quad left", "panel hover", "panel left"));
}

TEST_F(Input, TheWheelBubblesFromUnderThePointer) {
  double notches = 0;
  panel->on(WheelEvent::Wheel, panel, [&](WheelEvent& event) { notches += event.notches().y; });
  stage.wheel({30, 10}, 2);
  stage.wheel({190, 90}, 5);
  EXPECT_EQ(notches, 2);
}

TEST_F(Input, TextGoesToTheFocusUntilATouchElsewhereOrItsRemoval) {
  left->on(TextEvent::Typed, left, [&](TextEvent& event) { log.push_back(event.text()); });
  left->on(FocusEvent::FocusOut, left, [&] { log.push_back("out"); });
  stage->setFocus(left);
  stage.tap(left);
  stage.type("a");
  stage.tap(right);
  stage.type("b");
  stage->setFocus(left);
  // Removing an ancestor also takes the focus from the quad, which gives the second "out" and
  // leaves "c" without a receiver.
  panel->removeFromParent();
  stage.type("c");
  EXPECT_THAT(log, ElementsAre("a", "out", "out"));
}

}  // namespace
}  // namespace pelor::test
