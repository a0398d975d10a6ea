/*
 * Checks how jugglers advance tickers, delayed calls and tweens, mostly through a stage that moves
 * time on by frames or by one large step. Callbacks name an owner and are dropped once it is
 * disposed; count() uses the quad as owner, so disposing the quad silences it. The cases compare
 * exact tick and call counts to show what ran, what was skipped and what was caught up.
 */
#include "engine/display/Quad.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/display/TestStage.h"

namespace pelor::test {
namespace {

struct Ticker : Object, Animatable {
  void advanceTime(double) override {
    ++ticks;
    onTick();
  }

  int ticks = 0;
  Callback<void()> onTick;
};

class Juggling : public testing::Test {
 protected:
  Callback<void()> count() {
    return {quad, [this] { ++calls; }};
  }

  int calls = 0;
  TestStage stage;
  Ref<Quad> quad = stage->add<Quad>(10, 10);
};

TEST_F(Juggling, ChangesDuringATickAreSafe) {
  const auto nested = make<Juggler>();
  const auto first = make<Ticker>();
  const auto removed = make<Ticker>();
  const auto added = make<Ticker>();
  juggler().add(nested);
  // Adding first twice must not make it tick twice.
  for (const auto& ticker : {first, first, removed}) nested->add(ticker);
  // The removed ticker loses its turn in the running pass, and the added one has to wait for the
  // next.
  first->onTick = {first, [&] {
                     nested->remove(removed);
                     nested->add(added);
                   }};
  stage->advanceTime(0);
  EXPECT_EQ(std::tuple(first->ticks, removed->ticks, added->ticks), std::tuple(1, 0, 0));

  // The purge empties the juggler before the added ticker gets a turn. The ticker put back now
  // starts with the second frame, hence counts of 2, 1 and 0.
  first->onTick = {first, [&] {
                     nested->purge();
                     nested->add(removed);
                   }};
  stage.advanceFrames(2);
  EXPECT_EQ(std::tuple(first->ticks, removed->ticks, added->ticks), std::tuple(2, 1, 0));
}

TEST_F(Juggling, ObjectsLeaveEveryJugglerByRequestOrDisposal) {
  const auto other = make<Juggler>();
  const auto leaving = make<Ticker>();
  const auto disposed = make<Ticker>();
  juggler().add(leaving);
  other->add(leaving);
  juggler().add(disposed);
  leaving->leaveJugglers();
  disposed->dispose();
  stage.advanceFrames();
  EXPECT_EQ(leaving->ticks + disposed->ticks + juggler().size() + other->size(), 0);

  other->dispose();
  EXPECT_FALSE(other->tween(quad, 1).fadeTo(0).isRunning());
}

TEST_F(Juggling, DelayedCallsComeOnTimeAndCatchUp) {
  const auto once = juggler().delayCall(count(), 0.2);
  // At 60 frames a second 0.2 seconds are 12 frames, so the call is still due after 11.
  stage.advanceFrames(11);
  EXPECT_EQ(calls, 0);
  stage.advanceFrames();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(once->isRunning());
  once->restart();
  juggler().repeatCall(count(), 0.1, 3);
  // One long step pays all that is owed: the restarted call and three repeats bring the count from
  // 1 to 5.
  stage->advanceTime(10);
  EXPECT_EQ(calls, 5);

  // Declared ahead of the call, because the callback refers to it in order to cancel itself. It
  // stops on its second run, although the 10 second step has time for about a hundred.
  Ref<DelayedCall> endless;
  endless = juggler().repeatCall({quad, [&] { ++calls == 7 ? endless->cancel() : void(); }}, 0.1);
  stage->advanceTime(10);
  EXPECT_EQ(calls, 7);
}

TEST_F(Juggling, WorkIsDroppedWithItsOwnerUnlessHeldStrongly) {
  juggler().repeatCall(count(), 0.1);
  // The callback belongs to the stage, but the tween goes with its target, so it does not
  // complete.
  juggler().tween(quad, 0.1).xTo(5).onComplete({stage.get(), [&] { ++calls; }});
  juggler().delayCall({stage.get(), [] { throw Error("broken"); }}, 0.1);
  // Held strongly, the quad's disposal does not drop this call. Adding 100 tells it apart from the
  // calls that must not come.
  juggler().delayCall(strongly(quad.get(), [&] { calls += 100; }), 0.1);
  quad->dispose();

  const ExpectedFaults faults("broken");
  stage.advance(1);
  EXPECT_EQ(calls, 100);
  EXPECT_EQ(juggler().size(), 0);
}

TEST_F(Juggling, ATweenStartsFromTheValuesAfterItsDelayAndEndsExactly) {
  double other = 0;
  const Ref<Tween> tween = juggler()
                               .tween(quad, 1)
                               .delay(0.5)
                               .xTo(0.3)
                               .widthTo(30)
                               .animate(10, 20, {quad, [&](double value) { other = value; }})
                               .onComplete(count());
  stage.advance(0.25);
  quad->setX(0.1);
  // One second has passed, half of it delay, so the tween is halfway: x goes from the 0.1 set
  // during the delay to 0.3 and stands at 0.2.
  stage.advance(0.75);
  EXPECT_NEAR(quad->x(), 0.2, 1e-9);
  EXPECT_NEAR(quad->width(), 20, 1e-9);
  EXPECT_NEAR(other, 15, 1e-9);
  stage.advance(0.5);
  EXPECT_EQ(quad->x(), 0.3);
  EXPECT_EQ(calls, 1);

  // Restarting includes the delay, so one second later x is halfway again, and removing the tween
  // freezes it there.
  tween->restart();
  stage.advance(1);
  juggler().removeTweens(quad);
  stage.advance(1);
  EXPECT_NEAR(quad->x(), 0.2, 1e-9);
  EXPECT_EQ(calls, 1);
}

TEST_F(Juggling, TweensRepeatReverseAndEase) {
  juggler().tween(quad, 1).xTo(100).repeat(4).reverse().onComplete(count());
  juggler().tween(quad, 1).yTo(100).repeat().transition(Transition::EaseOut);
  // The second run goes backwards and is a quarter done, hence 75.
  stage->advanceTime(1.25);
  EXPECT_EQ(quad->x(), 75);
  // At 11.5 seconds x has finished its four runs, and an even number of reversing runs ends at the
  // start, 0. The endless y tween is half through a run, where easing out gives 1 - 0.5 cubed, or
  // 87.5.
  stage->advanceTime(10.25);
  EXPECT_EQ(quad->position(), (Point{0, 87.5}));
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(ease(Transition::EaseOutBack, 0.58), 1.1, 0.001);
}

}  // namespace
}  // namespace pelor::test
