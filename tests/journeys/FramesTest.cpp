#include <algorithm>
#include <string_view>

#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

/// The window keeps its last frame, and a frame draws again only what changed since, or nothing.
/// Whatever was drawn in part or left out, the picture is that of a frame drawn whole.
class Frames : public testing::Test, public Journey {
 protected:
  struct Played {
    int drawn = 0;
    int drawnInPart = 0;
  };

  /// Plays `count` frames of a second's sixtieth, each drawn as the game draws it, and then
  /// compares the last picture with the same frame drawn whole.
  Played playAndCompare(int count, std::string_view where) {
    static_cast<void>(stage.picture());
    Played played;
    for (int frame = 0; frame < count; ++frame) {
      wait(TestStage::kFrameSeconds);
      if (!stage->render()) continue;
      ++played.drawn;
      if (stage->redrawnShare() < 1) ++played.drawnInPart;
    }
    const Bitmap last = stage.picture();
    stage->redrawAll();
    const Bitmap whole = stage.picture();
    EXPECT_TRUE(std::ranges::equal(last.bytes(), whole.bytes())) << where;
    return played;
  }
};

TEST_F(Frames, TheTownWithItsWalkersDrawnInPartIsTheTownDrawnWhole) {
  enterAsVeteran();
  for (int round = 0; round < 3; ++round) {
    EXPECT_GT(playAndCompare(40, "the town").drawnInPart, 0);
  }
}

TEST_F(Frames, TheLoginScreenLeavesOutTheFramesInWhichNothingChanged) {
  reachLogin();
  const Played played = playAndCompare(60, "the login screen");
  EXPECT_LT(played.drawn, 40);
  EXPECT_GT(played.drawnInPart, 0);
}

}  // namespace
}  // namespace pelor::test
