/*
 * Plays one sound of the sample world in two runs and checks that no objects remain afterwards.
 */
#include <gtest/gtest.h>

#include "assets/res/Res.h"
#include "assets/res/Sound.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

TEST(SampleWorld, IsServedToTestAfterTestWithoutLeavingObjects) {
  const std::size_t objects = Object::liveCount();
  for (int run = 0; run < 2; ++run) {
    // Destroyed at the end of each run, before the next begins and before the final count.
    TestContent content;
    Res::playSound("bgm/theme");
    EXPECT_TRUE(SoundMixer::current().channels().empty());
    content.settle();
    EXPECT_EQ(SoundMixer::current().channels().size(), 1u);
  }
  EXPECT_EQ(Object::liveCount(), objects);
}

}  // namespace
}  // namespace pelor::test
