/*
 * Drives a bot scheduler on a simulated clock and checks when its tasks run, in what order, and
 * what cancels them. The tests hand it tasks that write their argument and the controller's local
 * time into two vectors, then move time on and compare. Time comes either from the stage, which
 * steps the controller as a running game would, or from a direct advanceTime call where a test
 * needs an exact step.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/display/TestStage.h"
#include "ui/hall/bots/BotController.h"

namespace pelor::ui::hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BotControllerTest : public testing::Test {
 protected:
  BotControllerTest() { controller->init(nullptr); }
  // One test disposes the controller itself, so a second dispose has to be harmless.
  ~BotControllerTest() override { controller->dispose(); }

  /// A task that notes its argument, and the local time at which it ran.
  BotTask note() {
    return {owner, [this](const Ref<BotState>& /*state*/, const Value& arg) {
              ran.push_back(arg.as<std::string>() + "@" + std::to_string(controller->localTime()));
              times.push_back(controller->localTime());
            }};
  }

  // Members are destroyed in reverse order, so the controller goes before the task owner and
  // before the stage whose clock it runs on.
  test::TestStage stage;
  Ref<Object> owner = make<Object>();
  Ref<BotController> controller = make<BotController>();
  std::vector<std::string> ran;
  std::vector<double> times;
};

TEST_F(BotControllerTest, TasksRunInOrderOfTimeAndThenOfScheduling) {
  const auto a = make<BotState>();
  const auto b = make<BotState>();
  const auto c = make<BotState>();
  controller->scheduleTask(a, 0.5, note(), "a");
  controller->scheduleTask(b, 0.25, note(), "b");
  controller->scheduleTask(c, 0.5, note(), "c");
  EXPECT_TRUE(a->hasTask());

  // The stage's 0.2 counts towards the controller's time: 0.2 + 0.05 reaches b at 0.25, and
  // another 0.25 reaches a and c at 0.5. These two tie, so the order of scheduling decides.
  stage.advance(0.2);
  EXPECT_THAT(ran, IsEmpty());
  controller->advanceTime(0.05);
  controller->advanceTime(0.25);
  EXPECT_THAT(ran, ElementsAre("b@0.250000", "a@0.500000", "c@0.500000"));
  EXPECT_FALSE(a->hasTask());
  EXPECT_FALSE(a->nextTaskFn);
  EXPECT_THAT(controller->taskQueue(), IsEmpty());
}

TEST_F(BotControllerTest, APauseKeepsWhatIsLeftOfEachDelay) {
  const auto bot = make<BotState>();
  controller->scheduleTask(bot, 1, note(), "walk");
  stage.advance(0.5);
  controller->pause();
  stage.advance(10);
  EXPECT_THAT(ran, IsEmpty());

  // The second resume must change nothing. Half a second ran before the pause, 0.45 more makes
  // 0.95 and is still too early, and the next 0.1 passes the full second.
  controller->resume();
  controller->resume();
  stage.advance(0.45);
  EXPECT_THAT(ran, IsEmpty());
  stage.advance(0.1);
  ASSERT_EQ(times.size(), 1U);
  EXPECT_NEAR(times[0], 1, 0.02);
}

TEST_F(BotControllerTest, ATaskMayScheduleItselfAgainWithinTheSameStep) {
  const auto bot = make<BotState>();
  int runs = 0;
  // The task captures itself by reference, which works because it is read when the task runs,
  // after its initialisation is complete.
  const BotTask again = {owner, [&](const Ref<BotState>& state, const Value&) {
                           if (++runs < 3) controller->scheduleTask(state, 0, again);
                         }};
  controller->scheduleTask(bot, 0, again);
  controller->advanceTime(0);
  EXPECT_EQ(runs, 3);
}

TEST_F(BotControllerTest, ASecondPendingTaskIsAFaultAndReplacesTheFirst) {
  const auto bot = make<BotState>();
  controller->scheduleTask(bot, 1, note(), "first");
  {
    test::ExpectedFaults fault("BotState already has a task");
    controller->scheduleTask(bot, 2, note(), "second");
  }
  EXPECT_EQ(controller->taskQueue().size(), 1U);
  controller->advanceTime(3);
  // The task was due at 2 but notes 3: local time has already moved to the end of the step when
  // tasks run.
  EXPECT_THAT(ran, ElementsAre("second@3.000000"));
}

TEST_F(BotControllerTest, StoppingOrDisposingForgetsThePendingTasks) {
  const auto bot = make<BotState>();
  controller->scheduleTask(bot, 1, note(), "walk");
  controller->stopBots();
  EXPECT_FALSE(bot->hasTask());
  // This step is longer than the delay of 1, so a task that had survived the stop would show up in
  // the notes.
  controller->advanceTime(2);

  controller->scheduleTask(bot, 1, note(), "walk");
  controller->dispose();
  stage.advance(2);
  controller->scheduleTask(bot, 1, note(), "walk");
  EXPECT_THAT(ran, IsEmpty());
  EXPECT_FALSE(controller->isOnJuggler());
}

}  // namespace
}  // namespace pelor::ui::hall
