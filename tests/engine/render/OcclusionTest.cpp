#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Painter.h"
#include "engine/render/SubTexture.h"
#include "tests/support/display/TestStage.h"

namespace pelor::test {
namespace {

TEST(Occlusion, FindsWhatTheOpaqueRectanglesLeaveUncovered) {
  struct Case {
    std::string name;
    std::vector<PixelRect> covers;
    PixelRect bounds;
    PixelRect left;
  };
  const std::vector<Case> cases{
      {"nothing covers it", {}, {0, 0, 10, 10}, {0, 0, 10, 10}},
      {"one cover hides it", {{-5, -5, 20, 20}}, {0, 0, 10, 10}, {}},
      {"one cover hides its top", {{0, 0, 10, 6}}, {0, 0, 10, 10}, {0, 6, 10, 4}},
      {"two covers hide it together", {{0, 0, 4, 10}, {4, 0, 6, 10}}, {0, 0, 10, 10}, {}},
      {"a hole in the middle", {{2, 2, 6, 6}}, {0, 0, 10, 10}, {0, 0, 10, 10}},
      {"a cover beside it", {{10, 0, 5, 10}}, {0, 0, 10, 10}, {0, 0, 10, 10}},
      {"three sides of a frame",
       {{0, 0, 10, 2}, {0, 0, 2, 10}, {8, 0, 2, 10}},
       {0, 0, 10, 10},
       {2, 2, 6, 8}},
  };
  Occlusion occlusion;
  for (const Case& each : cases) {
    occlusion.clear();
    for (const PixelRect& cover : each.covers) occlusion.add(cover);
    EXPECT_EQ(occlusion.uncovered(each.bounds), each.left) << each.name;
  }
}

TEST(Occlusion, KeepsTheLargestCoversWhenItHasTooMany) {
  Occlusion occlusion;
  occlusion.add({0, 0, 100, 100});
  for (int i = 0; i < 40; ++i) occlusion.add({200 + i, 0, 1, 1});
  EXPECT_EQ(occlusion.uncovered({10, 10, 20, 20}), PixelRect{});
}

/// The opaque parts that the painter records, in pixels of a target of 100 x 100.
class OpaqueParts : public testing::Test {
 protected:
  PixelRect opaqueOf(DisplayObject& object) {
    DrawList list;
    Painter painter(list, 100, 100);
    object.paint(painter);
    PixelRect found;
    int quads = 0;
    list.forEachQuad([&](const DrawList::Quad& quad) {
      found = quad.opaque;
      ++quads;
    });
    EXPECT_EQ(quads, 1);
    return found;
  }
};

TEST_F(OpaqueParts, AreThePixelsInWhichAQuadHidesWhatLiesBeneath) {
  // A picture of 10 x 10 texels that hides what lies beneath it from (2, 2) to (8, 8).
  const auto texture = make<SubTexture>(solidTexture(10, 10, 0x336699), Rect{0, 0, 10, 10});
  texture->setOpaqueArea({2, 2, 6, 6});
  const auto plain = make<SubTexture>(solidTexture(10, 10, 0x336699), Rect{0, 0, 10, 10});

  struct Shown {
    Ref<Texture> texture;  ///< Null for a quad of 20 x 10.
    Placement placement;
    BlendMode blendMode = BlendMode::Normal;
    double scaleX = 0;  ///< 0 keeps the placement's scale.
    double rotation = 0;
  };
  const auto show = [](const Shown& shown) -> Ref<DisplayObject> {
    Ref<Quad> object;
    if (shown.texture) {
      object = make<Image>(shown.texture);
    } else {
      object = make<Quad>(20, 10);
    }
    object->place(shown.placement);
    object->setBlendMode(shown.blendMode);
    if (shown.scaleX != 0) object->setScaleX(shown.scaleX);
    object->setRotation(shown.rotation);
    return object;
  };
  const std::vector<std::tuple<std::string, Shown, PixelRect>> cases{
      {"an opaque colour", {nullptr, {.x = 5, .y = 6}}, {5, 6, 20, 10}},
      {"its pixels whose centres lie within", {nullptr, {.x = 5.5, .y = 6.25}}, {6, 6, 19, 10}},
      {"a faded colour", {nullptr, {.x = 5, .alpha = 0.99}}, {}},
      {"a faded colour replacing what lies beneath",
       {nullptr, {.x = 5, .alpha = 0.5}, BlendMode::None},
       {5, 0, 20, 10}},
      {"added light", {nullptr, {}, BlendMode::Add}, {}},
      {"multiplied", {nullptr, {}, BlendMode::Multiply}, {}},
      {"turned", {nullptr, {}, BlendMode::Normal, 0, 0.1}, {}},
      {"a texture with no opaque part", {plain, {}}, {}},
      {"the opaque part of a texture", {texture, {.x = 10}}, {12, 2, 6, 6}},
      {"stretched", {texture, {.x = 10, .scale = 3}}, {16, 6, 18, 18}},
      {"mirrored", {texture, {.x = 30}, BlendMode::Normal, -3}, {6, 2, 18, 6}},
      {"faded", {texture, {.alpha = 0.5}}, {}},
      {"a texture replacing what lies beneath", {plain, {.x = 1}, BlendMode::None}, {1, 0, 10, 10}},
  };
  for (const auto& [name, shown, opaque] : cases) {
    EXPECT_EQ(opaqueOf(*show(shown)), opaque) << name;
  }
}

/// The quads of a frame that are drawn again within an area.
class DrawnWithin : public testing::Test {
 protected:
  DrawnWithin() : painter(frame, 100, 100) {}

  void fill(const Rect& area, double alpha = 1) {
    const auto quad = make<Quad>(area.width, area.height, 0x808080);
    quad->place({.x = area.x, .y = area.y, .alpha = alpha});
    quad->paint(painter);
  }

  DrawList frame;
  Painter painter;
  DrawList part;
};

TEST_F(DrawnWithin, LeaveOutWhatLaterOpaqueQuadsHide) {
  fill({10, 10, 20, 20});     // Hidden by the next.
  fill({0, 0, 50, 50});       // Hides the background of the area too.
  fill({20, 20, 5, 5}, 0.5);  // Drawn over it: shown.
  part.addQuadsWithin(frame, {0, 0, 40, 40}, Rgba{});
  EXPECT_EQ(part.quadCount(), 2);

  part.clear();
  part.addQuadsWithin(frame, {0, 0, 64, 64}, Rgba{});
  EXPECT_EQ(part.quadCount(), 3) << "the background around the opaque quad";
}

TEST_F(DrawnWithin, NarrowTheClipOfAQuadThatIsPartlyHidden) {
  fill({0, 0, 100, 100}, 0.5);
  fill({0, 30, 100, 70});
  part.addQuadsWithin(frame, {0, 0, 100, 100});
  std::vector<PixelRect> clips;
  part.forEachQuad([&](const DrawList::Quad& quad) { clips.push_back(quad.settings.clip); });
  EXPECT_EQ(clips, (std::vector<PixelRect>{{0, 0, 100, 30}, {0, 0, 100, 100}}));

  // One that is hidden in too few pixels keeps its clip, and its call.
  frame.clear();
  fill({0, 0, 100, 100}, 0.5);
  fill({0, 70, 100, 30}, 0.5);
  fill({0, 90, 100, 10});
  part.clear();
  part.addQuadsWithin(frame, {0, 0, 100, 100});
  EXPECT_EQ(part.drawCallCount(), 1);
  EXPECT_EQ(part.quadCount(), 3);
}

// A software renderer may round a quad otherwise in a call that holds other quads: a part drawn
// again keeps each call of the frame drawn whole that reaches into it with all of its quads, and
// its clip cut to the part.
TEST_F(DrawnWithin, KeepTheCallsOfTheFrameDrawnWhole) {
  fill({0, 0, 100, 100});
  fill({5, 5, 10, 10}, 0.5);
  fill({60, 60, 10, 10}, 0.5);
  fill({80, 80, 10, 10}, 0.5);
  DrawList whole;
  const PixelRect background = whole.addQuadsWithin(frame, {0, 0, 100, 100});
  EXPECT_TRUE(background.isEmpty());
  part.addCallsWithin(whole, {56, 56, 24, 24}, Rgba{}, background);
  EXPECT_EQ(part.drawCallCount(), whole.drawCallCount());
  EXPECT_EQ(part.quadCount(), whole.quadCount()) << "the quads of the calls, far ones too";
  part.forEachQuad([&](const DrawList::Quad& quad) {
    EXPECT_EQ(quad.settings.clip, (PixelRect{56, 56, 24, 24}));
  });
}

/// What the skipping leaves out must not change a pixel: a scene drawn with the opaque parts
/// known looks as the same scene without them.
TEST(HiddenParts, LeaveThePictureAsItWas) {
  // A ring of transparent texels around an opaque middle, smoothed and stretched, over smaller
  // pictures: one that it hides and one under its edge, where texels of the ring mix in.
  Bitmap pixels(12, 8, Rgba{});
  for (int y = 1; y < 7; ++y) {
    for (int x = 1; x < 11; ++x) pixels.setPixel(x, y, Rgba::from(0x2080C0));
  }
  const auto picture = [&](bool known) {
    TestStage stage{160, 120};
    const auto grid = gridTexture({{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}});
    stage->add<Image>({.scale = 80}, grid);
    stage->add<Image>({.x = 19, .y = 40, .scale = 10}, grid);
    stage->add<Image>({.x = 50, .y = 40, .scale = 10}, grid);
    const auto texture = make<SubTexture>(make<PixelTexture>(Bitmap(pixels), AlphaMode::Straight),
                                          Rect{0, 0, 12, 8});
    // The texels next to the ring mix with it where smoothed.
    if (known) texture->setOpaqueArea({2, 2, 8, 4});
    const auto shown = stage->add<Image>({.x = 7.3, .y = 11.6, .scale = 10}, texture);
    shown->setScaleY(10.2);
    stage->add<Quad>({.x = 100, .y = 60}, 50, 50, 0x406080);
    stage->add<Quad>({.x = 110, .y = 70, .alpha = 0.4}, 10, 60, 0xFFFFFF);
    return stage.picture();
  };
  const Bitmap shown = picture(true);
  EXPECT_TRUE(std::ranges::equal(shown.bytes(), picture(false).bytes()));
}

}  // namespace
}  // namespace pelor::test
