#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

/// How many pixels of two pictures differ, and by how many levels at most.
struct Difference {
  int pixels = 0;
  int levels = 0;
};

Difference differenceOf(const Bitmap& a, const Bitmap& b) {
  Difference difference;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgba p = a.pixel(x, y);
      const Rgba q = b.pixel(x, y);
      if (p == q) continue;
      ++difference.pixels;
      difference.levels = std::max({difference.levels, std::abs(p.red - q.red),
                                    std::abs(p.green - q.green), std::abs(p.blue - q.blue)});
    }
  }
  return difference;
}

/// The window keeps its last frame, and a frame draws again only what changed since, or nothing.
/// Whatever was drawn in part or left out, the picture is that of a frame drawn whole.
///
/// On a busy machine, llvmpipe has been seen to round a blend by one level otherwise, in up to 18
/// pixels of the town's frame drawn in part; two frames drawn whole never differed. So a few
/// pixels may differ by one level, and nothing more.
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
    const Difference difference = differenceOf(last, whole);
    EXPECT_LE(difference.levels, 1) << where;
    EXPECT_LE(difference.pixels, 100) << where;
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
