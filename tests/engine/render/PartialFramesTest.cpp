#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/BackdropCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Painter.h"
#include "tests/support/display/TestStage.h"

namespace pelor::test {
namespace {

constexpr Rgb R = 0xFF0000;
constexpr Rgb G = 0x00FF00;
constexpr Rgb B = 0x0000FF;

bool samePixels(const Bitmap& a, const Bitmap& b) {
  return std::ranges::equal(a.bytes(), b.bytes());
}

/// The stage's surface keeps the last frame, and a frame draws again only where it changed.
class PartialFrames : public testing::Test {
 protected:
  /// Draws the next frame, and then the same frame whole: the two must not differ in a pixel.
  /// Answers the part of the surface that the first one drew.
  double drawAndCompare(const std::string& step) {
    const Bitmap part = stage.picture();
    const double share = stage->redrawnShare();
    stage->redrawAll();
    EXPECT_TRUE(samePixels(part, stage.picture())) << step;
    return share;
  }

  /// Compares the next frame, drawn over a kept picture, with the same frame drawn whole on a new
  /// device, which keeps nothing yet. llvmpipe chooses how to draw a tile by all that the tile
  /// holds, and the kept quads are drawn without what lies above them: it rounds a blend by one
  /// level otherwise in a few pixels, and nothing more.
  void looksDrawnWhole(const std::string& step) { looksDrawnWhole(stage, step); }
  static void looksDrawnWhole(TestStage& stage, const std::string& step) {
    const Bitmap part = stage.picture();
    stage.recreateContext();
    const Bitmap whole = stage.picture();
    int pixels = 0;
    int levels = 0;
    for (int y = 0; y < part.height(); ++y) {
      for (int x = 0; x < part.width(); ++x) {
        const Rgba a = part.pixel(x, y);
        const Rgba b = whole.pixel(x, y);
        if (a == b) continue;
        ++pixels;
        levels = std::max({levels, std::abs(a.red - b.red), std::abs(a.green - b.green),
                           std::abs(a.blue - b.blue)});
      }
    }
    EXPECT_LE(levels, 1) << step;
    EXPECT_LE(pixels, 20) << step;
  }

  TestStage stage{200, 120, 1.5};
};

TEST_F(PartialFrames, ShowWhatAFrameDrawnWholeShows) {
  stage->setColor(0x204060);
  stage->add<Image>({.alpha = 0.5}, solidTexture(200, 120, 0x808080));
  const auto red = stage->add<Image>({.x = 10, .y = 10, .alpha = 0.7}, solidTexture(30, 30, R));
  const auto blue = stage->add<Image>({.x = 25, .y = 20, .alpha = 0.8}, solidTexture(30, 30, B));
  const auto changing = make<PixelTexture>(Bitmap(8, 8, Rgba::from(G)), AlphaMode::Premultiplied);
  const auto green = stage->add<Image>({.x = 120, .y = 60, .scale = 3}, changing);
  const auto clipped = stage->add<Sprite>();
  clipped->setClipRect(Rect{150, 0, 30, 40});
  const auto behindClip = clipped->add<Image>({.x = 140, .y = 10}, solidTexture(30, 30, R));
  static_cast<void>(stage.picture());

  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"moved by part of a pixel", [&] { red->setX(17.3); }},
      {"two that overlap change places", [&] { stage->swapChildren(red, blue); }},
      {"faded", [&] { blue->setAlpha(0.3); }},
      {"added light", [&] { red->setBlendMode(BlendMode::Add); }},
      {"turned", [&] { blue->setRotation(0.4); }},
      {"pixels of a texture changed",
       [&] { changing->update(2, 2, Bitmap(3, 3, Rgba::from(kWhite))); }},
      {"moved under a clip", [&] { behindClip->setY(25); }},
      {"the clip moved", [&] { clipped->setClipRect(Rect{140, 10, 30, 40}); }},
      {"taken away", [&] { green->removeFromParent(); }},
      {"put back on top", [&] { stage->addChild(green); }},
      {"hidden", [&] { red->setVisible(false); }},
  };
  for (const auto& [step, change] : steps) {
    change();
    EXPECT_LT(drawAndCompare(step), 0.5) << step;
  }
}

// A window whose driver shows its frames from two or three buffers in turn draws each frame on the
// one that it showed that many frames ago: what every frame since changed is drawn again too.
TEST(PartialFramesInTurn, ShowWhatAFrameDrawnWholeShows) {
  for (const int buffers : {2, 3}) {
    TestStage stage{200, 120, 1.5};
    stage.drawInBuffers(buffers);
    stage->setColor(0x204060);
    stage->add<Image>({.alpha = 0.5}, solidTexture(200, 120, 0x808080));
    const auto walker =
        stage->add<Image>({.x = 10, .y = 10, .alpha = 0.7}, solidTexture(20, 20, R));
    const auto fading =
        stage->add<Image>({.x = 120, .y = 60, .alpha = 0.9}, solidTexture(30, 30, B));
    int inPart = 0;
    for (int frame = 0; frame < 12; ++frame) {
      walker->setX(10 + frame * 13);
      // Every other frame only, so that some buffers skip a change.
      if (frame % 2 == 0) fading->setAlpha(0.9 - frame * 0.05);
      ASSERT_TRUE(stage.drawFrame());
      inPart += stage->redrawnShare() < 0.5 ? 1 : 0;
    }
    EXPECT_GT(inPart, 6) << buffers << " buffers";
    const Bitmap part = stage.picture();
    stage->redrawAll();
    EXPECT_TRUE(samePixels(part, stage.picture())) << buffers << " buffers";
  }
}

/// A smoothed picture that differs at every pixel, so that a copy one pixel off would show.
Ref<PixelTexture> gradientTexture(int width, int height, std::uint8_t alpha) {
  Bitmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.setPixel(x, y,
                      Rgba{static_cast<std::uint8_t>(x * 7 % 251 * alpha / 255),
                           static_cast<std::uint8_t>(y * 13 % 241 * alpha / 255),
                           static_cast<std::uint8_t>((x + y) * 5 % 239 * alpha / 255), alpha});
    }
  }
  return make<PixelTexture>(std::move(pixels), AlphaMode::Premultiplied);
}

// Grounds that stay still under something that moves: once they have stayed so for a few frames,
// the frames draw them from a picture kept of them, until one of them changes.
TEST_F(PartialFrames, GroundsThatStayStillAreKeptAndLookTheSame) {
  stage->setColor(0x204060);
  stage->add<Image>({.x = -3.3, .scale = 1.1}, gradientTexture(200, 120, 255));
  const auto middle = stage->add<Image>({.x = 0.4, .y = 0.7, .scale = 0.93, .alpha = 0.8},
                                        gradientTexture(230, 140, 160));
  stage->add<Image>({.x = 11.6, .y = 5.2}, gradientTexture(190, 110, 90))->setRotation(0.05);
  const auto walker = stage->add<Image>({.x = 10, .y = 40, .alpha = 0.9}, solidTexture(20, 30, R));
  static_cast<void>(stage.picture());

  // For each frame: whether the grounds were kept, and the part of the surface drawn again.
  std::vector<std::pair<bool, double>> drawn;
  const auto walk = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      walker->setX(walker->x() + 2.5);
      static_cast<void>(stage.picture());
      drawn.emplace_back(stage->keptQuadCount() > 0, stage->redrawnShare());
    }
  };
  walk(BackdropCache::kSteadyFrames + 3);
  EXPECT_EQ(stage->keptQuadCount(), 3);
  // The frame after they were first kept is drawn whole, so that the surface holds nothing that
  // the parts drawn before drew of them quad by quad; the frames after it again only in part.
  const auto kept = std::ranges::find(drawn, true, &std::pair<bool, double>::first);
  ASSERT_GE(std::distance(kept, drawn.end()), 3) << "kept too late";
  EXPECT_LT(kept->second, 1);
  EXPECT_EQ(std::next(kept)->second, 1);
  EXPECT_LT(std::next(kept, 2)->second, 1);
  walker->setX(walker->x() + 2.5);
  looksDrawnWhole("walked over the kept grounds");

  walk(BackdropCache::kSteadyFrames + 2);
  ASSERT_EQ(stage->keptQuadCount(), 3);
  middle->setX(1.9);
  walker->setX(walker->x() + 2.5);
  static_cast<void>(stage.picture());
  EXPECT_EQ(stage->keptQuadCount(), 0) << "a ground moved";
  looksDrawnWhole("drawn again after a ground moved");

  // A frame drawn whole, as after a window was uncovered, draws over the same kept picture.
  walk(BackdropCache::kSteadyFrames + 2);
  stage->redrawAll();
  walker->setY(50);
  EXPECT_EQ(drawAndCompare("drawn whole over the kept grounds"), 1);
  EXPECT_EQ(stage->keptQuadCount(), 3);
}

// Where the device copies the kept grounds onto the window, it copies them under every part drawn
// again before it draws any quad. Around bars that cross, the parts must still show each blended
// quad once: they do not overlap.
TEST_F(PartialFrames, PartsThatOverlapOverKeptGroundsLookTheSame) {
  stage->setColor(0x204060);
  stage->add<Image>({.x = -3.3, .scale = 1.1}, gradientTexture(200, 120, 255));
  stage->add<Image>({.x = 0.4, .y = 0.7, .scale = 0.93}, gradientTexture(230, 140, 160));
  stage->add<Image>({.x = 11.6, .y = 5.2}, gradientTexture(190, 110, 90));
  // Two bars that cross, whose moves damage a strip across the stage and one down it.
  const auto across = stage->add<Image>({.y = 50, .alpha = 0.6}, solidTexture(200, 4, R));
  const auto down = stage->add<Image>({.x = 90, .alpha = 0.6}, solidTexture(4, 120, B));
  const auto move = [&] {
    across->setY(across->y() + 1.5);
    down->setX(down->x() + 1.5);
  };
  for (int frame = 0; frame < BackdropCache::kSteadyFrames + 3; ++frame) {
    move();
    static_cast<void>(stage.picture());
  }
  ASSERT_EQ(stage->keptQuadCount(), 3);

  move();
  const Bitmap part = stage.picture();
  const std::vector<PixelRect> areas = stage->redrawnAreas();
  ASSERT_GE(areas.size(), 2);
  for (std::size_t a = 0; a < areas.size(); ++a) {
    for (std::size_t b = a + 1; b < areas.size(); ++b) {
      EXPECT_TRUE(areas[a].intersection(areas[b]).isEmpty());
    }
  }
  stage->redrawAll();
  EXPECT_TRUE(samePixels(part, stage.picture()));
  move();
  looksDrawnWhole("the bars moved again");
}

// An edge that lies on the centres of a row or a column of pixels covers them or not by a rule of
// ties; the kept grounds must break them as the window does, or they move by a row at such edges
// wherever they are drawn from the kept picture. Where the device copies the picture as memory,
// it is drawn the same way up in memory as the window, the one way that breaks them alike.
TEST_F(PartialFrames, KeptGroundsBreakTiesOnPixelCentresAsTheWindowDoes) {
  struct Case {
    const char* name;
    double width, height;
    int surfaceWidth, surfaceHeight;
  };
  // 4:3 shows a stage of 16:9 between margins of whole pixels.
  for (const Case& at : {Case{"1.5", 200, 120, 300, 180}, Case{"1.25", 200, 120, 250, 150},
                         Case{"0.75", 200, 120, 150, 90}, Case{"4:3", 160, 90, 200, 150}}) {
    TestStage on{at.width, at.height};
    on->setSurfaceSize(at.surfaceWidth, at.surfaceHeight);
    on->setColor(0x204060);
    const Matrix toStage = on->toSurface().inverse();
    // The design place of the centre of a pixel's row and column.
    const auto centre = [&](int column, int row) {
      return toStage.apply(Point{column + 0.5, row + 0.5});
    };
    on->add<Image>({.alpha = 0.9}, gradientTexture(64, 40, 255))->setWidth(at.width);
    constexpr int kBands = 6;
    // Each over a third of the stage, so that the grounds cover it twice and are kept.
    for (int band = 0; band < kBands; ++band) {
      const int row = at.surfaceHeight * band / kBands + 1;
      const Point top = centre(band + 1, row);
      const Point bottom =
          centre(at.surfaceWidth - band - 3,
                 std::min(row + at.surfaceHeight * 2 / kBands, at.surfaceHeight - 2));
      const auto image = on->add<Image>({.x = top.x, .y = top.y, .alpha = 0.8},
                                        gradientTexture(50, 12, 200 - band * 20));
      image->setWidth(bottom.x - top.x);
      image->setHeight(bottom.y - top.y);
    }
    // A turned one, whose sloped edges must cover the same pixels too.
    const Point turned = centre(at.surfaceWidth / 3, at.surfaceHeight / 4);
    on->add<Image>({.x = turned.x, .y = turned.y, .alpha = 0.7}, solidTexture(60, 30, G))
        ->setRotation(0.3);
    const auto walker = on->add<Image>({.x = 10, .y = 20, .alpha = 0.9}, solidTexture(12, 20, R));
    for (int frame = 0; frame < BackdropCache::kSteadyFrames + 3; ++frame) {
      walker->setX(walker->x() + 2.5);
      static_cast<void>(on.picture());
    }
    ASSERT_EQ(on->keptQuadCount(), kBands + 2) << at.name;
    // On the later version the tests may run on, the kept picture is copied as memory.
    if (std::getenv("PELOR_TEST_GLES_VERSION") != nullptr) {
      EXPECT_TRUE(on->device()->copiesToWindow()) << at.name;
    }
    // Drawn whole from the kept picture, so that every edge shows.
    on->redrawAll();
    walker->setX(walker->x() + 2.5);
    looksDrawnWhole(on, at.name);
  }
}

TEST_F(PartialFrames, AGroundThatCoversTheStageOnceIsNotKept) {
  stage->add<Image>({}, gradientTexture(200, 120, 255));
  const auto walker = stage->add<Image>({.x = 10, .y = 40}, solidTexture(20, 30, R));
  for (int frame = 0; frame < BackdropCache::kSteadyFrames + 3; ++frame) {
    walker->setX(walker->x() + 2.5);
    static_cast<void>(stage.picture());
  }
  EXPECT_EQ(stage->keptQuadCount(), 0);
}

TEST_F(PartialFrames, AFrameInWhichNothingChangedIsNotDrawn) {
  stage->add<Image>({.x = 10}, solidTexture(30, 30, R));
  static_cast<void>(stage.picture());
  const int drawn = stage->drawnFrameCount();
  EXPECT_FALSE(stage->render());
  stage->setColor(0x102030);
  EXPECT_TRUE(stage->render());
  EXPECT_EQ(stage->redrawnShare(), 1);
  stage->redrawAll();
  EXPECT_TRUE(stage->render());
  EXPECT_EQ(stage->drawnFrameCount(), drawn + 2);
}

// Drawn whole, a frame fills each quad that shows once, and none that an opaque one hides; a frame
// without opaque quads is drawn as it was recorded, and must count the same.
TEST_F(PartialFrames, AFrameDrawnWholeFillsOnlyWhatShows) {
  const auto small = stage->add<Image>({.x = 10, .y = 10, .alpha = 0.5}, solidTexture(30, 30, R));
  const auto cover = stage->add<Quad>(200, 120, B);
  const auto filled = [&] {
    stage->redrawAll();
    static_cast<void>(stage.picture());
    return stage->filledShare();
  };
  const double hidden = filled();
  small->removeFromParent();
  EXPECT_EQ(filled(), hidden) << "the opaque cover alone";
  cover->setAlpha(0.5);
  EXPECT_EQ(filled(), hidden) << "the cover seen through";
  stage->addChildAt(small, 0);
  EXPECT_GT(filled(), hidden) << "the small one seen through the cover";
}

/// A surface of several buffers holds an older frame: what changed since is drawn again too.
TEST(FrameDamage, CoversWhatChangedSinceTheFrameThatTheSurfaceHolds) {
  constexpr int kSize = 400;
  const PixelRect whole{0, 0, kSize, kSize};
  const auto texture = solidTexture(10, 10, R);
  DrawList frame;
  const auto record = [&](double x) {
    frame.clear();
    Painter painter(frame, kSize, kSize);
    painter.drawTexture(*texture, {0, 0, 10, 10}, {x, 100, 10, 10});
    painter.drawTexture(*texture, {0, 0, 10, 10}, {300, 300, 10, 10});
  };
  const auto covers = [](const std::vector<PixelRect>& areas, const PixelRect& part) {
    return std::ranges::any_of(
        areas, [&](const PixelRect& area) { return area.intersection(part) == part; });
  };
  const PixelRect still{300, 300, 10, 10};
  FrameDamage damage;
  record(0);
  EXPECT_TRUE(covers(damage.compare(frame, kSize, kSize, {}, 1), whole));
  EXPECT_TRUE(damage.compare(frame, kSize, kSize, {}, 1).empty());

  record(200);
  const std::vector<PixelRect> moved = damage.compare(frame, kSize, kSize, {}, 1);
  EXPECT_TRUE(covers(moved, {0, 100, 10, 10}) && covers(moved, {200, 100, 10, 10}));
  EXPECT_FALSE(covers(moved, still));
  // The buffer before the last one saw it on the left.
  record(100);
  const std::vector<PixelRect> lastOnly = damage.compare(frame, kSize, kSize, {}, 1);
  EXPECT_FALSE(covers(lastOnly, {0, 100, 10, 10}));
  record(150);
  const std::vector<PixelRect> twoFrames = damage.compare(frame, kSize, kSize, {}, 2);
  EXPECT_TRUE(covers(twoFrames, {100, 100, 10, 10}) && covers(twoFrames, {150, 100, 10, 10}));
  EXPECT_TRUE(covers(twoFrames, {200, 100, 10, 10}));
  EXPECT_FALSE(covers(twoFrames, still));

  for (const int age : {0, 5}) {
    record(age);
    EXPECT_TRUE(covers(damage.compare(frame, kSize, kSize, {}, age), whole)) << age;
  }
  texture->update(0, 0, Bitmap(2, 2, Rgba::from(G)));
  EXPECT_TRUE(covers(damage.compare(frame, kSize, kSize, {}, 1), still));
}

/// Quads that overlap, lie near each other or far apart, or are many, move by a few pixels: the
/// rectangles drawn again cover every square of 8 pixels that changed, no pixel twice, and little
/// more than those squares.
TEST(FrameDamage, CoversWhatMovedWithRectanglesThatDoNotOverlap) {
  constexpr int kWidth = 1280;
  constexpr int kHeight = 720;
  constexpr int kGrain = 8;
  struct Scene {
    std::string name;
    std::vector<Rect> quads;
    std::size_t mostAreas;
    /// At most this share beyond the squares that changed.
    double mostWaste;
  };
  std::vector<Rect> many;
  for (int i = 0; i < 60; ++i) {
    many.push_back({40.0 + i % 10 * 120 + i * 7 % 30, 30.0 + i / 10 * 110 + i * 11 % 40, 24, 30});
  }
  const std::vector<Scene> scenes{
      {"a long bar across a tall one", {{300, 300, 400, 16}, {480, 150, 16, 400}}, 3, 0.2},
      {"a figure, its shadow and its label",
       {{400, 200, 60, 110}, {370, 290, 120, 34}, {395, 180, 70, 16}},
       3,
       0.5},
      {"walkers whose shadows reach under each other",
       {{200, 200, 60, 110},
        {170, 290, 120, 34},
        {290, 230, 60, 110},
        {260, 320, 120, 34},
        {380, 260, 60, 110},
        {350, 350, 120, 34}},
       6,
       0.5},
      {"two near each other", {{100, 100, 30, 30}, {150, 110, 30, 30}}, 1, 0.6},
      {"two far apart", {{20, 20, 30, 30}, {1200, 650, 30, 30}}, 2, 0.4},
      // Twelve rectangles for sixty quads in six rows, but far from the whole window.
      {"many", many, FrameDamage::kMaxAreas, 3},
  };
  const auto texture = solidTexture(8, 8, R);
  for (const Scene& scene : scenes) {
    DrawList frame;
    const auto record = [&](double shift) {
      frame.clear();
      Painter painter(frame, kWidth, kHeight);
      for (const Rect& quad : scene.quads) {
        painter.drawTexture(*texture, {0, 0, 8, 8},
                            {quad.x + shift, quad.y, quad.width, quad.height});
      }
    };
    FrameDamage damage;
    record(0);
    static_cast<void>(damage.compare(frame, kWidth, kHeight, {}, 1));
    record(3);
    const std::vector<PixelRect> areas = damage.compare(frame, kWidth, kHeight, {}, 1);

    // Each quad reaches one pixel beyond its edges, before and after the move, in whole squares
    // counted from the bottom left corner.
    std::vector<int> changed(static_cast<std::size_t>(kWidth * kHeight));
    std::vector<int> covered(changed.size());
    const auto mark = [&](std::vector<int>& pixels, int left, int top, int right, int bottom) {
      for (int y = std::max(top, 0); y < std::min(bottom, kHeight); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, kWidth); ++x) {
          ++pixels[static_cast<std::size_t>(y * kWidth + x)];
        }
      }
    };
    for (const Rect& quad : scene.quads) {
      const int fromBottom = kHeight - static_cast<int>(quad.bottom()) - 1;
      const int bottom = kHeight - fromBottom / kGrain * kGrain;
      const int top =
          kHeight - (kHeight - static_cast<int>(quad.y) + 1 + kGrain - 1) / kGrain * kGrain;
      const int left = (static_cast<int>(quad.x) - 1) / kGrain * kGrain;
      const int right = (static_cast<int>(quad.right()) + 3 + 1 + kGrain - 1) / kGrain * kGrain;
      mark(changed, left, top, right, bottom);
    }
    for (const PixelRect& area : areas) mark(covered, area.x, area.y, area.right(), area.bottom());
    std::int64_t squares = 0;
    std::int64_t drawn = 0;
    bool missed = false;
    bool twice = false;
    for (std::size_t at = 0; at < changed.size(); ++at) {
      squares += changed[at] > 0 ? 1 : 0;
      drawn += covered[at];
      missed |= changed[at] > 0 && covered[at] == 0;
      twice |= covered[at] > 1;
    }
    EXPECT_FALSE(missed) << scene.name;
    EXPECT_FALSE(twice) << scene.name;
    EXPECT_LE(areas.size(), scene.mostAreas) << scene.name;
    EXPECT_LE(static_cast<double>(drawn), (1 + scene.mostWaste) * static_cast<double>(squares))
        << scene.name << ": " << drawn << " pixels drawn for " << squares;
  }
}

}  // namespace
}  // namespace pelor::test
