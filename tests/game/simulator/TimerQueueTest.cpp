/*
 * Checks the order, clocks and pausing of timer queues: callbacks write "name@time" into one log,
 * which each test compares with the expected entries. The main queue moves only when a test
 * advances it, and it in turn drives the second queue. Log times are the main queue's, so they
 * show where the driven clock fell behind.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/simulator/timer/TimerQueue.h"
#include "tests/support/base/ExpectedFaults.h"

namespace pelor::sim {
namespace {

using testing::ElementsAre;

class TimerQueueTest : public testing::Test {
 protected:
  /// Logs the name with the main queue's time.
  Callback<void()> note(const char* name) {
    return {owner, [this, name] { log.push_back(fmt::format("{}@{}", name, main->nowTime())); }};
  }

  // Timeouts count milliseconds and advanceTime takes seconds; the extra 0.001 ms keeps rounding
  // from stopping just short of an item due at that time.
  void runTo(int time) { main->advanceTime((time - main->nowTime() + 0.001) / 1000); }

  const Ref<Object> owner = make<Object>();
  const Ref<TimerQueue> main = make<TimerQueue>(0.0);
  const Ref<TimerQueue> driven = make<TimerQueue>(0.0, main);
  std::vector<std::string> log;
};

TEST_F(TimerQueueTest, ItemsRunByDueTimeAndThenInTheOrderOfSetting) {
  main->setTimeout(20, note("first"));
  main->setTimeout(10, {owner, [this] { main->setTimeout(10, note("third")); }});
  main->setTimeout(20, note("second"));
  main->setTimeout(-5, note("soon"));
  main->setTimeout(21, note("late"));
  main->advanceTime(-1);
  runTo(20);
  // "third" is set at 10 for 20, after "second", so it runs last.
  EXPECT_THAT(log, ElementsAre("soon@1", "first@20", "second@20", "third@20"));
}

TEST_F(TimerQueueTest, ADrivenQueueLosesTheTimeThatItIdles) {
  driven->setTimeout(90, note("A"));
  runTo(40);
  driven->setTimeout(30, note("B"));
  runTo(200);
  // Setting B at 40 restarts the wait with the driven clock still at 0: B's 30 end at 70, A's
  // other 60 at 130.
  EXPECT_THAT(log, ElementsAre("B@70", "A@130"));
  EXPECT_EQ(driven->nowTime(), 90);
}

TEST_F(TimerQueueTest, ACanceledItemStillMovesADrivenClock) {
  const Timer item = driven->setTimeout(50, note("never"));
  item->cancel();
  EXPECT_THROW(item->cancel(), Error);
  runTo(100);
  EXPECT_EQ(driven->nowTime(), 50);
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(TimerQueueTest, APauseKeepsTheTimeThatWasLeft) {
  driven->setTimeout(100, note("A"));
  runTo(30);
  driven->pause();
  runTo(500);
  driven->play();
  runTo(1000);
  // 70 of the 100 were left at the pause, counted again from 500.
  EXPECT_THAT(log, ElementsAre("A@570"));
}

TEST_F(TimerQueueTest, PlayDoesNotRestartAQueueThatWasIdleWhenPaused) {
  driven->pause();
  driven->setTimeout(10, note("A"));
  driven->play();
  runTo(100);
  driven->setTimeout(20, note("B"));
  runTo(200);
  // A waits until B's setting at 100 starts the queue.
  EXPECT_THAT(log, ElementsAre("A@110", "B@120"));
}

TEST_F(TimerQueueTest, AnItemRepeatsUntilItIsCompleteOrCanceled) {
  main->setTimeout(10, note("A"))->addIntervalCount(2);
  const Timer endless = main->setTimeout(15, note("B"));
  endless->addIntervalCount(100);
  runTo(20);
  endless->cancel();
  runTo(100);
  // The count adds to the first run, so 2 gives three.
  EXPECT_THAT(log, ElementsAre("A@10", "B@15", "A@20", "A@30"));
}

TEST_F(TimerQueueTest, AnErrorCostsOnlyItsOwnItem) {
  const test::ExpectedFaults faults("broken");
  driven->setTimeout(10, {owner, [] { throw Error("broken"); }});
  driven->setTimeout(10, note("A"));
  driven->setTimeout(20, note("B"));
  runTo(100);
  EXPECT_THAT(log, ElementsAre("A@10", "B@20"));
}

}  // namespace
}  // namespace pelor::sim
