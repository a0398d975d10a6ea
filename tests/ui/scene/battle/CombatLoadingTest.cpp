/*
 * Checks the cover that hides a fight while it loads. CombatLoading keeps one cover at a time and
 * waits for two signals: the cover's own pack, which comes through settle, and the ground,
 * reported here by calling bgComplete. After both, the cover leaves and the director sends
 * SCENE_COMPLETE, which starts records. No battle scene is built; the cover stands on the stage
 * alone.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "game/data/common/Clock.h"
#include "tests/support/model/EventLog.h"
#include "tests/ui/scene/battle/BattleFixture.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/GuildAnimationOpen.h"
#include "ui/scene/battle/LoadingPane.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CombatLoadingTest : public BattleFixture {
 protected:
  CombatLoadingTest() {
    storage->add("effect/duqu", {.clips = {{"duqu"}}});
    storage->add("ui/guild_open", {.clips = {{"close1", 60}, {"await"}, {"open", 30}}});
    storage->add("ui/guild_loading", {.clips = {{"open_text"}, {"open_loading"}}});
    storage->holdAll("nums/");
  }
  // The current cover is reached through static calls, so it is removed here, before the base
  // destructor shuts the resources down.
  ~CombatLoadingTest() override { CombatLoading::remove(); }

  /// Frames of the stage only.
  void wait(double seconds) {
    // Runs whole frames, unlike the fixture's advance, so it may overshoot by less than one frame:
    // wait(0.01) is a single frame when a frame is longer than that.
    for (double left = seconds; left > 1e-9; left -= TestStage::kFrameSeconds) {
      environment.advance(TestStage::kFrameSeconds);
      stage.advanceFrames();
      runtime.settle();
    }
  }

  EventLog starts{director, {GameEvent::SCENE_COMPLETE}};
};

TEST_F(CombatLoadingTest, OneCoverAtATimeWhateverIsAskedForNext) {
  const auto plain = CombatLoading::add();
  EXPECT_TRUE(refCast<LoadingPane>(plain));
  // A request for another kind returns the cover that is already up and leaves its kind alone.
  EXPECT_EQ(CombatLoading::add(CombatLoading::kGuild, 0), plain);
  runtime.settle();
  CombatLoading::bgComplete();
  // The exit takes about 1 s, a pause of 0.5 s and then the fade, so nothing is due at 0.5 s and
  // the event is there at 1.1 s.
  wait(0.5);
  EXPECT_THAT(starts.take(), IsEmpty()) << "the first signal still counts: the count was not reset";
  wait(0.6);
  EXPECT_THAT(starts.take(), ElementsAre("scene_Complete"));
  EXPECT_FALSE(CombatLoading::loading());
  EXPECT_FALSE(plain->parent()) << "the cover has gone by then";
  wait(1);
  EXPECT_THAT(starts.take(), IsEmpty()) << "once only";
}

TEST_F(CombatLoadingTest, TheExitWaitsForTheLaterOfTheTwoSignals) {
  storage->hold("effect/duqu");
  CombatLoading::add();
  CombatLoading::bgComplete();
  wait(2);
  EXPECT_THAT(starts.take(), IsEmpty()) << "the cover's own pack has not come";
  storage->release("effect/duqu", {.clips = {{"duqu"}}});
  runtime.settle();
  wait(0.49);
  EXPECT_EQ(CombatLoading::loading()->alpha(), 1) << "0.5 s after the pack, the fade begins";
  wait(0.55);
  EXPECT_THAT(starts.take(), ElementsAre("scene_Complete"));

  // A second cover needs both signals again: its pack alone starts nothing in 3 s.
  CombatLoading::add();
  runtime.settle();
  wait(3);
  EXPECT_THAT(starts.take(), IsEmpty());
  CombatLoading::bgComplete();
  // The pause counts from the pack and is long over, so only the fade of about 0.5 s remains.
  wait(0.52);
  EXPECT_THAT(starts.take(), ElementsAre("scene_Complete")) << "at once when the ground comes last";
}

TEST_F(CombatLoadingTest, TheGuildCoverCountsDownToTheStartAndThenLoads) {
  // now() is in milliseconds, the start of the fight in seconds.
  const double now = Common::now() / 1000;
  const auto cover =
      refCast<GuildAnimationOpen>(CombatLoading::add(CombatLoading::kGuild, now + 3.7));
  ASSERT_TRUE(cover);
  runtime.settle();
  // The figure is the time left with its fraction dropped: 3.7 s shows 3, and 3.2 s after the next
  // wait still does.
  EXPECT_EQ(cover->countdown(), 3) << "the caption stands with its figure from the first frame";
  wait(0.5);
  EXPECT_EQ(cover->countdown(), 3);
  EXPECT_EQ(cover->doors()->symName(), "await");
  wait(3.5);
  EXPECT_EQ(cover->countdown(), 0) << "0.3 s past still shows 0";
  wait(1);
  // 5 s have passed of 3.7, and -1.3 drops to -1. Rounding down instead would have shown -1
  // already at -0.3.
  EXPECT_EQ(cover->countdown(), -1) << "a second past, the loading clip takes its place";

  CombatLoading::bgComplete();
  // The pack came long ago, so the doors start to open within the call itself.
  EXPECT_EQ(cover->doors()->symName(), "open");
  wait(1.1);
  EXPECT_THAT(starts.take(), ElementsAre("scene_Complete"));
}

// Between two fights of a relay the doors close, then the wait counts down to the next.
TEST_F(CombatLoadingTest, TheWaitAfterTheClosingDoorsShowsItsCountdownAtOnce) {
  const double now = Common::now() / 1000;
  const auto cover =
      refCast<GuildAnimationOpen>(CombatLoading::add(CombatLoading::kGuildClosing, now + 5.5));
  ASSERT_TRUE(cover);
  runtime.settle();
  // Goes frame by frame to stop on the first one that shows the waiting clip, since the countdown
  // has to be there already. The limit of 200 ends the loop if the clip never comes, and the next
  // line then fails.
  for (int frame = 0; frame < 200 && cover->doors()->symName() != "await"; ++frame) wait(0.01);
  ASSERT_EQ(cover->doors()->symName(), "await");
  EXPECT_GE(cover->countdown(), 3) << "no frame of the caption without its figure";
}

TEST_F(CombatLoadingTest, OpeningDoorsReplaceClosingOnesThatStillRun) {
  const auto cover =
      refCast<GuildAnimationOpen>(CombatLoading::add(CombatLoading::kGuildClosing, 0));
  runtime.settle();
  // The closing clip has 60 frames and has only begun when the ground is reported.
  EXPECT_EQ(cover->doors()->symName(), "close1");
  CombatLoading::bgComplete();
  wait(0.55);
  EXPECT_EQ(cover->doors()->symName(), "open") << "the waiting phase never starts";
  wait(1.1);
  EXPECT_THAT(starts.take(), ElementsAre("scene_Complete"));
}

TEST_F(CombatLoadingTest, ACoverRemovedBeforeItsPackArrivesMakesNothingLater) {
  storage->hold("effect/duqu");
  const auto cover = CombatLoading::add();
  CombatLoading::remove();
  EXPECT_TRUE(cover->isDisposed());
  storage->release("effect/duqu", {.clips = {{"duqu"}}});
  runtime.settle();
  // With no cover up, the signal has nothing to start and must do no harm.
  CombatLoading::bgComplete();
  wait(2);
  EXPECT_THAT(starts.take(), IsEmpty());
}

TEST_F(CombatLoadingTest, ACoverTakenOffTheStageIsNotKeptForTheNextClient) {
  // The reference returned by add ends with this statement, so the weak one shows who else holds
  // the cover. Were CombatLoading to hold it strongly, it would not expire below.
  Weak<DisplayObject> cover = CombatLoading::add();
  stage->removeChild(CombatLoading::loading());
  EXPECT_TRUE(cover.expired()) << "only the stage held it";
  EXPECT_FALSE(CombatLoading::loading());
  EXPECT_TRUE(CombatLoading::add()->isOnStage()) << "the next fight has a cover of its own";
}

}  // namespace
}  // namespace pelor::test
