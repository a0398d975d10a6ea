#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/SubTexture.h"
#include "tests/support/display/TestStage.h"

namespace pelor::test {
namespace {

/// A picture of 24 x 12 texels, transparent but for a smooth blot from (8, 3) to (16, 9), whose
/// painted part, its rim of one texel included, runs from (7, 2) to (17, 10).
Ref<SubTexture> blot(bool paintedAreaKnown) {
  Bitmap pixels(24, 12);
  for (int y = 3; y < 9; ++y) {
    for (int x = 8; x < 16; ++x) {
      const auto alpha = static_cast<std::uint8_t>(40 + 20 * (x - 8) + 5 * (y - 3));
      pixels.setPixel(x, y, {30, 20, 10, alpha});
    }
  }
  const auto texture =
      make<SubTexture>(make<PixelTexture>(pixels, AlphaMode::Straight), Rect{0, 0, 24, 12});
  if (paintedAreaKnown) texture->setPaintedArea({7, 2, 10, 8});
  return texture;
}

using Extents = std::vector<std::pair<float, float>>;

/// The horizontal extent, in pixels of the target, of each quad that `object` records, and how
/// many calls they take. Every clip stays the target's.
std::pair<Extents, int> extentsOf(DisplayObject& object) {
  DrawList list;
  Painter painter(list, 1000, 200);
  object.paint(painter);
  Extents extents;
  list.forEachQuad([&](const DrawList::Quad& quad) {
    EXPECT_EQ(quad.settings.clip, (PixelRect{0, 0, 1000, 200}));
    const auto [left, right] = std::ranges::minmax(
        {quad.corners[0].x, quad.corners[1].x, quad.corners[2].x, quad.corners[3].x});
    extents.emplace_back(left, right);
  });
  return {extents, list.drawCallCount()};
}

// Its edges move to the whole pixels around the painted part, and each pixel is drawn as it was.
TEST(PaintedParts, AQuadIsDrawnOnlyWhereItsPictureIsPainted) {
  struct Case {
    std::string name;
    Placement placement;
    BlendMode blendMode = BlendMode::Normal;
    double scaleX = 0;  ///< 0 keeps the placement's scale.
    Extents extents;
  };
  const std::vector<Case> cases{
      {"upright", {.x = 10, .scale = 10}, BlendMode::Normal, 0, {{80, 180}}},
      {"stretched", {.x = 10.5, .scale = 20}, BlendMode::Normal, 0, {{150, 351}}},
      {"mirrored", {.x = 600, .scale = 10}, BlendMode::Normal, -10, {{430, 530}}},
      {"added light", {.x = 10, .scale = 10}, BlendMode::Add, 0, {{80, 180}}},
      {"replacing what lies beneath", {.x = 10, .scale = 10}, BlendMode::None, 0, {{10, 250}}},
      {"stretched off whole pixels", {.x = 10.25, .scale = 9}, BlendMode::Normal, 0, {{73, 164}}},
      {"too small to pay for its roundings",
       {.x = 10.25, .scale = 2},
       BlendMode::Normal,
       0,
       {{10.25, 58.25}}},
  };
  const auto texture = blot(true);
  for (const Case& each : cases) {
    const auto image = make<Image>(texture);
    image->place(each.placement);
    image->setBlendMode(each.blendMode);
    if (each.scaleX != 0) image->setScaleX(each.scaleX);
    EXPECT_EQ(extentsOf(*image).first, each.extents) << each.name;
  }

  // A part of the picture knows where it is painted; one outside that is drawn whole.
  const auto part = [&texture](const Rect& area) {
    const auto image = make<Image>(make<SubTexture>(texture, area));
    image->setScale(10);
    return image;
  };
  EXPECT_EQ(extentsOf(*part({4, 0, 10, 12})).first, (Extents{{30, 100}}));
  EXPECT_EQ(extentsOf(*part({18, 0, 6, 12})).first, (Extents{{0, 60}}));

  // Corners of several colours would blend otherwise across a narrower quad.
  const auto shaded = make<Image>(texture);
  shaded->setScale(10);
  shaded->setVertexColor(1, 0xFF0000);
  EXPECT_EQ(extentsOf(*shaded).first, (Extents{{0, 240}}));

  // Narrowed pictures between others of the same texture, as shadows under figures, share a call.
  const auto group = make<Sprite>();
  for (const double x : {0.0, 300.0, 600.0}) {
    group->add<Image>({.x = x, .scale = 10}, texture);
    group->add<Image>({.x = x + 100, .scale = 2}, texture)->setVertexColor(1, 0xFF0000);
  }
  EXPECT_EQ(extentsOf(*group).second, 1);
}

TEST(PaintedParts, LeaveThePictureAsItWasDrawnWhole) {
  TestStage stage{400, 200};
  stage->setColor(0x408040);
  const auto draw = [&stage](bool paintedAreaKnown) {
    stage->removeChildren();
    const auto texture = blot(paintedAreaKnown);
    const auto add = [&](Placement placement, BlendMode mode, double rotation) {
      const auto image = stage->add<Image>(placement, texture);
      image->setBlendMode(mode);
      image->setRotation(rotation);
    };
    add({.x = 3.3, .y = 1.7, .scale = 9.37}, BlendMode::Normal, 0);
    add({.x = 200, .y = 100, .scale = 6}, BlendMode::Add, 0);
    add({.x = 250, .y = 0, .scale = 7}, BlendMode::Multiply, 0.3);
    return stage.picture();
  };
  const Bitmap whole = draw(false);
  const Bitmap painted = draw(true);
  EXPECT_TRUE(std::ranges::equal(whole.bytes(), painted.bytes()));
  EXPECT_NE(whole.pixel(110, 60), whole.pixel(399, 199)) << "a blot was drawn";
}

}  // namespace
}  // namespace pelor::test
