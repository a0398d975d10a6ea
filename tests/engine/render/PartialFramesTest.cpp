#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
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

}  // namespace
}  // namespace pelor::test
