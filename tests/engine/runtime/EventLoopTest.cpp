/*
 * Runs timers, posted calls, background work and frames on an event loop whose clock moves only
 * when a test moves it, so that times can be compared exactly. Callbacks made by note() write a
 * name and the current time into the log, and the tests compare the log after advance(), settle()
 * or single turns. The two tests at the end do without the fixture: one runs on the device's own
 * clock, the other checks what is left when a loop is destroyed.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/runtime/Background.h"
#include "engine/runtime/FrameDriver.h"
#include "engine/runtime/Http.h"
#include "engine/runtime/Mailbox.h"
#include "engine/runtime/TcpListener.h"
#include "engine/runtime/Timer.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EventLoopTest : testing::Test, TestRuntime {
  /// Notes its name and the time at which it ran.
  Callback<void()> note(const std::string& name) {
    // The time is read when the callback runs, not when it is made. The callback belongs to the
    // owner and ends with it.
    return {owner, [this, name] { log.push_back(fmt::format("{}@{}", name, millisSinceStart())); }};
  }

  Ref<Object> owner = make<Object>();
  std::vector<std::string> log;
};

TEST_F(EventLoopTest, TimersRunByTimeAndThenInTheOrderTheyWereSet) {
  loop().setTimeout(20, note("b"));
  loop().setTimeout(20, note("c"));
  loop().setInterval(15, note("tick"));
  loop().post(note("a"));
  loop().clearTimer(loop().setTimeout(5, note("cleared")));
  EXPECT_THAT(log, IsEmpty());

  // The posted call comes first, at 0, although it was set after the timers. At 20 the order of
  // setting decides between b and c.
  advance(30);
  EXPECT_THAT(log, ElementsAre("a@0", "tick@15", "b@20", "c@20", "tick@30"));
}

TEST_F(EventLoopTest, ACallPostedDuringATurnWaitsForTheNext) {
  loop().post({owner, [&] { loop().post(note("inner")); }});
  loop().runOnce();
  EXPECT_THAT(log, IsEmpty());
  loop().runOnce();
  EXPECT_THAT(log, ElementsAre("inner@0"));
}

TEST_F(EventLoopTest, AnIntervalSkipsTheTicksOfAStall) {
  loop().setInterval(100, note("tick"));
  // The clock jumps without a turn of the loop, so ten ticks fall due unseen. They run as a single
  // one at 1050, and the next is counted from there: 1150, not 1100.
  clock().skip(1050);
  advance(100);
  EXPECT_THAT(log, ElementsAre("tick@1050", "tick@1150"));
}

TEST_F(EventLoopTest, TimersEndWithTheirOwnerUnlessHeldStrongly) {
  loop().setInterval(10, note("weak"));
  // The strong callback still runs after its owner is disposed, while the weak interval disappears
  // and leaves no timer behind.
  loop().setTimeout(10, strongly(owner.get(), [&] { log.push_back("strong"); }));
  owner->dispose();
  advance(50);
  EXPECT_THAT(log, ElementsAre("strong"));
  EXPECT_FALSE(loop().nextTimerTime());
}

TEST_F(EventLoopTest, ATimerMayStopItselfAndOthersFromItsCall) {
  Timer first;
  Timer second;
  first.repeat(10, {owner, [&] {
                      // Both timers are due at 10, and the first was set first. Starting the
                      // second again replaces its pending call, so it runs at 10 + 5 = 15 and
                      // "replaced" never does.
                      first.stop();
                      second.start(5, note("restarted"));
                    }});
  second.start(10, note("replaced"));
  advance(100);
  EXPECT_THAT(log, ElementsAre("restarted@15"));
  EXPECT_FALSE(first.running() || second.running());
}

TEST_F(EventLoopTest, AnErrorIsTracedAndTheLoopGoesOn) {
  const ExpectedFaults faults("broken");
  loop().post({owner, [] { throw Error("broken timer"); }});
  // A task from the mailbox and a posted call fail separately: each makes a fault of its own, and
  // neither keeps "after" from running.
  loop().mailbox()->post([] { throw Error("broken task"); });
  loop().post(note("after"));
  settle();
  EXPECT_THAT(log, ElementsAre("after@0"));
  EXPECT_EQ(faults.faults().size(), 2u);
}

TEST_F(EventLoopTest, BackgroundWorkReportsOnTheLoopBeforeTimePasses) {
  const auto here = std::this_thread::get_id();
  runInBackground<std::thread::id>([] { return std::this_thread::get_id(); },
                                   {owner, [&](std::thread::id worker) {
                                      EXPECT_NE(worker, here);
                                      EXPECT_EQ(std::this_thread::get_id(), here);
                                      note("done")();
                                    }});
  runInBackground([] { throw Error("no luck"); }, note("unreached"),
                  {owner, [&](const std::string& message) { note(message)(); }});
  // A whole second is allowed, yet both reports are stamped 0: virtual time waits for work that is
  // still under way.
  advance(1000);
  EXPECT_THAT(log, testing::UnorderedElementsAre("done@0", "no luck@0"));
}

TEST_F(EventLoopTest, BackgroundWorkOnVirtualTimeReportsInTheOrderItBegan) {
  // The first is the slowest, and the second fails: each still waits for those before it.
  runInBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); },
                  note("slow"));
  runInBackground([] { throw Error("failed"); }, note("unreached"),
                  {owner, [&](const std::string& message) { note(message)(); }});
  for (int job = 0; job < 4; ++job) runInBackground([] {}, note(fmt::format("quick {}", job)));
  settle();
  EXPECT_THAT(log, testing::ElementsAre("slow@0", "failed@0", "quick 0@0", "quick 1@0", "quick 2@0",
                                        "quick 3@0"));
}

TEST_F(EventLoopTest, FramesKeepTheirRateAndLeaveOutTimeSpentStopped) {
  int frames = 0;
  double seconds = 0;
  const auto driver = make<FrameDriver>(60, FrameDriver::FrameCallback(owner, [&](double elapsed) {
                                          ++frames;
                                          seconds += elapsed;
                                        }));
  driver->start();
  advance(10'000);
  driver->stop();
  advance(5000);
  driver->start();
  advance(1000);
  // Ten seconds and one second at 60 frames each make 600 + 60 frames. The five seconds in between
  // count neither as frames nor as elapsed time.
  EXPECT_EQ(frames, 660);
  EXPECT_NEAR(seconds, 11, 1e-9);
}

TEST(EventLoop, RunsOnTheDeviceClockUntilTheApplicationExits) {
  EventLoop loop;
  const auto application = make<TestApplication>();
  int exits = 0;
  // A listener that fails must not keep the next one from saving.
  const ExpectedFaults faults;
  application->on(Application::Exiting, application, [] { throw std::runtime_error("broken"); });
  // Calling exit() again while the application is exiting must not announce the exit a second
  // time.
  application->on(Application::Exiting, application, [&] { ++exits, application->exit(); });
  loop.setTimeout(2, {application, &Application::exit});
  loop.run();
  EXPECT_EQ(exits, 1);
}

TEST(EventLoop, EndsCleanlyWithEverythingPending) {
  const auto objectsBefore = Object::liveCount();
  {
    const auto owner = make<Object>();
    // Held strongly, so that it is the end of the loop that silences these callbacks and not the
    // loss of their owner.
    const auto unreached = strongly(owner.get(), [] { ADD_FAILURE(); });
    const auto socket = make<TcpSocket>();
    Ref<TcpListener> listener;
    Ref<HttpTransfer> transfer;
    std::shared_ptr<Mailbox> mailbox;
    {
      EventLoop loop;
      mailbox = loop.mailbox();
      listener = make<TcpListener>(unreached);
      socket->setHandlers({.connected = unreached, .failed = unreached});
      socket->connect("localhost", listener->port());
      transfer =
          HttpTransfer::fetch({fmt::format("http://127.0.0.1:{}", listener->port())}, unreached);
      runInBackground([] {}, unreached);
      loop.post(unreached);
    }
    // The mailbox outlives its loop. A task posted now is dropped, not run.
    mailbox->post([] { ADD_FAILURE(); });
    EXPECT_TRUE(transfer->isDisposed());
    EXPECT_THROW(socket->write(asBytes("x")), Error);
  }
  // Counted only after the handles above have gone out of scope, so an object still held by a
  // pending callback would show up here.
  EXPECT_EQ(Object::liveCount(), objectsBefore);
}

}  // namespace
}  // namespace pelor::test
