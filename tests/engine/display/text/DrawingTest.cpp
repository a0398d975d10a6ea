/*
 * Renders text on a test stage and compares pixels, draw calls and the lifetime of glyph atlases.
 * Expected pictures come from drawText(), which paints a layout straight into a bitmap without the
 * stage. The atlas cases hold weak references, so that the test does not itself keep alive what
 * should be released, and crowd an atlas by rasterising one large letter at many scales. A bitmap
 * font is also registered, drawn and unregistered.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/display/text/DrawText.h"
#include "engine/display/text/StatsDisplay.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/font/BitmapFont.h"
#include "engine/display/text/font/FontLibrary.h"
#include "engine/display/text/layout/TextLayout.h"
#include "engine/display/text/raster/GlyphAtlas.h"
#include "engine/render/PixelTexture.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

using test::isColor;

constexpr TextFilter thickOutline{.color = 0x503C29, .blur = 2, .strength = 20, .quality = 3};
constexpr TextFilter thinOutline{.color = 0x140000, .blur = 1.5, .strength = 6, .quality = 3};
constexpr TextFilter shadow{
    .color = 0x140000, .alpha = 0.5, .blur = 1, .strength = 3, .distance = 2, .angle = 90};
const TextFormat gold{.size = 16, .color = 0xFFDE00, .bold = true};

// The largest difference in a byte between two pictures, leaving out the fourth byte of each
// pixel. Both must have the same size, as the loop runs over the first and indexes the second
// alike.
int largestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.bytes().size(); ++i) {
    if (i % Bitmap::kBytesPerPixel == 3) continue;
    largest = std::max(largest, std::abs(a.bytes()[i] - b.bytes()[i]));
  }
  return largest;
}

TEST(TextDrawing, AllScriptsAndFiltersShareOneDrawCall) {
  test::TestStage stage(420, 170, 2);
  stage->setColor(0x8A7358);
  double y = 0;
  for (const auto& filters : std::vector<std::vector<TextFilter>>{
           {}, {thickOutline}, {thinOutline}, {shadow}, {thinOutline, shadow}}) {
    // The row moves down before it is used, so the fields stand at y 26, 52 and so on to 130.
    const auto field = stage->add<TextField>({.x = 90, .y = y += 26}, "", gold);
    field->setHtmlText("Épée of Might, <font color='#ff00'>Меч силы</font>, 力量之剑 ↑12");
    field->setFilters(filters);
  }
  stage.picture();
  // Taken before the stats display joins the stage, which would draw as well.
  EXPECT_EQ(stage->drawCallCount(), 1);

  StatsDisplay::showOn(*stage.get());
  stage.advance(0.6);
  stage.savePicture("text");
}

TEST(TextDrawing, LandsPixelForPixelAtAnyScaleAlsoAfterGrowingOrAContextLoss) {
  test::TestStage stage(80, 40, 2.5);
  const auto field = stage->add<TextField>({.x = 2.05, .y = 2.05, .scale = 0.7}, "", gold);
  field->setHtmlText("Sha<u>rp</u>");
  field->setFilters({thickOutline});
  // Drawn at 0.7 first, so that the atlas already holds glyphs of another scale when the text is
  // drawn at 1.
  stage.picture();
  field->setScale(1);
  stage.picture();

  Bitmap expected(200, 100, Rgba::from(kBlack));
  // The field stands at 2.05 * 2.5 = 5.125 pixels, so it matches this drawing at whole pixels only
  // if the text is snapped to the pixel grid.
  drawText(expected, 10, 10, field->layout(), field->filters(), 2.5);
  EXPECT_LE(largestDifference(stage.picture(), expected), 4);
  // With a new context the textures must be filled again; the result has to stay within the same
  // tolerance.
  stage.recreateContext();
  EXPECT_LE(largestDifference(stage.picture(), expected), 4);
}

TEST(TextDrawing, TheOnlyTextOnTheStageKeepsItsAtlasThroughAChange) {
  test::TestStage stage(80, 40);
  const auto field = stage->add<TextField>("1%", gold);
  const Bitmap before = stage.picture();
  const Weak<GlyphAtlas> atlas = GlyphAtlas::current();

  // No other text uses the atlas, so replacing this one must not release it before the new glyphs
  // are drawn.
  field->setText("2%");
  EXPECT_GT(largestDifference(stage.picture(), before), 0);
  EXPECT_FALSE(atlas.expired());
}

// Fills the atlas that is current now. A slightly larger scale on each round asks for a new
// picture of the letter instead of finding the last one again. The strong reference ends with the
// function, so the caller can watch the atlas expire.
void fillCurrentAtlas() {
  const auto atlas = GlyphAtlas::current();
  const TextLayout large(StyledText("W", {.size = 127}), {});
  for (double scale = 5; !atlas->isFull(); scale += 0.01) {
    atlas->pictures(pixelGlyphs(large, scale).front().variant, atlas->effectFor({}, scale));
  }
}

TEST(TextDrawing, MovesOnFromAnOldAtlasAndLetsItGo) {
  test::TestStage stage(80, 40, 4);
  const auto field = stage->add<TextField>("Kept", gold);
  const Bitmap before = stage.picture();

  const Weak<GlyphAtlas> first = GlyphAtlas::current();
  // After four full atlases the field's own is an old one. Drawing must move the field to a newer
  // atlas without changing a pixel, and with its last user gone the first is freed.
  for (int filled = 0; filled < 4; ++filled) fillCurrentAtlas();
  EXPECT_EQ(largestDifference(stage.picture(), before), 0);
  EXPECT_TRUE(first.expired());
}

TEST(TextDrawing, AnAtlasThatGrowsDrawsTheSameAndLetsItsLowerTextureGo) {
  test::TestStage stage(80, 40, 4);
  const auto field = stage->add<TextField>("Kept", gold);
  const Bitmap before = stage.picture();

  const auto atlas = GlyphAtlas::current();
  const Weak<PixelTexture> lower = atlas->texture();
  const int lowerHeight = atlas->texture()->pixelHeight();
  const TextLayout large(StyledText("W", {.size = 127}), {});
  // Adds glyphs just until the atlas has swapped its texture for a taller one, which leaves it
  // with room to spare.
  for (double scale = 5; atlas->texture()->pixelHeight() == lowerHeight; scale += 0.01) {
    atlas->pictures(pixelGlyphs(large, scale).front().variant, atlas->effectFor({}, scale));
  }
  EXPECT_EQ(largestDifference(stage.picture(), before), 0);
  EXPECT_EQ(largestDifference(stage.picture(), before), 0);
  EXPECT_TRUE(lower.expired());
  EXPECT_FALSE(atlas->isFull());
}

TEST(TextDrawing, ATextLargerThanAnAtlasIsWholeAndRasterisedOnce) {
  constexpr double scale = 4;
  test::TestStage stage(140, 150, scale);
  const auto field = stage->add<TextField>("", TextFormat{.size = 127, .color = kWhite});
  field->setText("一丁七万丈三上下不与丐丑专且世丘丙业丛东丝丢两严");
  // Index 23 is the last of the 24 characters. Shifting the field by its bounds puts it at the
  // stage's corner, where it is compared with a drawing of that character alone.
  const Rect last = field->charBounds(23);
  field->setPosition(-last.x, -last.y);

  Bitmap expected(560, 600, Rgba::from(kBlack));
  drawText(expected, 0, 0, TextLayout(StyledText("严", field->format()), {}), {}, scale);
  EXPECT_LE(largestDifference(stage.picture(), expected), 4);
  // At 127 * 4 = 508 pixels a character, the text overflows one atlas. A further picture must
  // reuse what is there, which an unchanged current atlas shows.
  const auto atlas = GlyphAtlas::current();
  stage.picture();
  EXPECT_EQ(GlyphAtlas::current(), atlas);
}

TEST(TextDrawing, ABitmapFontDrawsItsPicturesAndLeavesOutWhatItLacks) {
  // The left cell is red and serves as 1 (id 49), the right one is green and serves as 2 (id 50).
  const auto texture = test::gridTexture({{0xFF0000, 0x00FF00}}, 10);
  FontLibrary::registerBitmapFont(std::make_shared<BitmapFont>(texture, R"(<font>
      <info face="digits" size="10"/><common lineHeight="10" base="10"/><chars>
      <char id="49" x="0" y="0" width="10" height="10" xadvance="10"/>
      <char id="50" x="10" y="0" width="10" height="10" xadvance="10"/></chars></font>)"));
  test::TestStage stage(60, 30);
  const auto field =
      stage->add<TextField>("2x1", TextFormat{.font = "digits", .size = 20, .color = kWhite});

  // At twice the font's size each digit is 20 wide. The x has no picture and takes no room, so
  // green 2 and red 1 stand side by side and make 40.
  EXPECT_EQ(field->textWidth(), 40);
  EXPECT_THAT(stage.pixelAt(12, 12), isColor(0x00FF00));
  EXPECT_THAT(stage.pixelAt(32, 12), isColor(0xFF0000));
  // The registry is shared by the whole program, so the font is taken out again for the tests that
  // follow.
  FontLibrary::unregisterBitmapFont("digits");
  EXPECT_THROW(BitmapFont(texture, "<font><info"), Error);
}

}  // namespace
}  // namespace pelor
