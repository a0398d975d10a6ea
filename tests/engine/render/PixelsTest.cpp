/*
 * Draws small scenes on a 64 x 64 TestStage and judges blending, clipping, texture storage and
 * batching by the pixels that come out. The fixture's row() turns a line of the frame into
 * letters, while pixelAt() checks one exact colour and drawCallCount() tells how the frame was
 * batched. Reading pixels shows the stage as it is at that moment, so a test changes the tree and
 * reads again. Where a test looks at counters or at a texture's state instead, it calls render()
 * first, because uploads and deletions happen with a frame.
 */
#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Scale9Image.h"
#include "engine/render/SubTexture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureTally.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/display/TestStage.h"

namespace pelor::test {
namespace {

// One letter for each colour lets the grids given to gridTexture() and the strings expected from
// row() be compared by eye.
constexpr Rgb R = 0xFF0000;
constexpr Rgb G = 0x00FF00;
constexpr Rgb B = 0x0000FF;
constexpr Rgb W = kWhite;
constexpr Rgb K = kBlack;

class Pixels : public testing::Test {
 protected:
  /// One row of the frame, with a letter for each pixel and a dot for black.
  std::string row(int y, int length) {
    const std::map<Rgb, char> letters{{R, 'R'}, {G, 'G'}, {B, 'B'}, {W, 'W'}, {K, '.'}};
    const Bitmap picture = stage.picture();
    std::string text;
    for (int x = 0; x < length; ++x) {
      // The lookup needs an exact match and ignores alpha. A colour that is off by a single step
      // becomes '?', so a slightly wrong blend fails the comparison instead of passing as its
      // nearest letter.
      const auto found = letters.find(picture.pixel(x, y).rgb());
      text += found == letters.end() ? '?' : found->second;
    }
    return text;
  }

  TestStage stage{64, 64};
};

// Both images hold the same colour, stored once as it is and once multiplied by its alpha: 200 *
// 128 / 255 is about 100. They have to look alike in each blend mode.
TEST_F(Pixels, BlendModesAgreeForStraightAndPremultipliedAlpha) {
  stage->setColor(0x408040);
  const auto group = stage->add<Sprite>();
  group->add<Image>(make<PixelTexture>(Bitmap(4, 4, {200, 100, 0, 128}), AlphaMode::Straight));
  group->add<Image>({.x = 4},
                    make<PixelTexture>(Bitmap(4, 4, {100, 50, 0, 128}), AlphaMode::Premultiplied));

  // Red channel over the stage's 0x40 (64), with a premultiplied source of 100 and alpha 0.5:
  // Normal gives 100 + 64 * 0.5 = 132 (0x84), Add 100 + 64 = 164 (0xA4), Screen 100 + 64 * (1 -
  // 100 / 255) = 139 (0x8B), and Multiply 100 * 64 / 255 + 64 * 0.5 = 57 (0x39).
  for (const auto& [mode, color] : std::map<BlendMode, Rgb>{{BlendMode::Normal, 0x847220},
                                                            {BlendMode::Add, 0xA4B240},
                                                            {BlendMode::Screen, 0x8B9940},
                                                            {BlendMode::Multiply, 0x395920}}) {
    group->setBlendMode(mode);
    EXPECT_THAT(stage.pixelAt(2, 2), isColor(color)) << static_cast<int>(mode);
    EXPECT_THAT(stage.pixelAt(6, 2), isColor(color)) << static_cast<int>(mode);
  }
  // Without blending the stage's colour does not come through, and the straight picture shows its
  // full 200, 100, 0.
  group->setBlendMode(BlendMode::None);
  EXPECT_THAT(stage.pixelAt(2, 2), isColor(0xC86400));
}

TEST_F(Pixels, TintAlphaAndBrightnessAreHandedDown) {
  const auto group = stage->add<Sprite>({.alpha = 0.5});
  group->add<Image>({.alpha = 0.5}, solidTexture(4, 4, W))->setColor(0xFF8000);
  // The alphas multiply to 0.25, so over black the tint's 255 and 128 become 64 (0x40) and 32
  // (0x20).
  EXPECT_THAT(stage.pixelAt(1, 1), isColor(0x402000));
  // Brightness set on the parent adds 0.2 * 255 = 51 to the child's tinted channels before alpha:
  // green (128 + 51) / 4 is 45 (0x2D), blue 51 / 4 is 13 (0x0D), and red, already full, stays at
  // 0x40.
  group->setBrightness(0.2);
  EXPECT_THAT(stage.pixelAt(1, 1), isColor(0x402D0D));
}

TEST_F(Pixels, ClipsNestAndFollowTransforms) {
  const auto outer = stage->add<Sprite>({.x = 2, .y = 10, .scale = 2});
  // In stage pixels this clip covers x 2 to 8 and y 10 to 14, as the sprite is moved and doubled.
  // The inner clip starts at x = 2 + 2 * 1 = 4, so only x 4 to 8 is left for the red quad, which
  // is far larger than both.
  outer->setClipRect(Rect{0, 0, 3, 2});
  const auto inner = outer->add<Sprite>({.x = 1});
  inner->setClipRect(Rect{0, 0, 20, 20});
  inner->add<Quad>({.x = -50, .y = -50}, 100, 100, R);
  // Added after the clipped sprite and outside its clip, this pixel shows that the clip ends with
  // the sprite's own children.
  stage->add<Quad>({.x = 9, .y = 10}, 1, 1, G);

  EXPECT_EQ(row(9, 10), "..........");
  EXPECT_EQ(row(10, 10), "....RRRR.G");
  EXPECT_EQ(row(13, 10), "....RRRR..");
  EXPECT_EQ(row(14, 10), "..........");
}

TEST_F(Pixels, SubTexturesAreTurnedNestedAndTrimmed) {
  // The picture RGB over WWR, stored turned clockwise.
  const auto atlas = TextureAtlas::fromXml(gridTexture({{K, W, R}, {K, W, G}, {K, R, B}}), R"(
      <TextureAtlas>
        <SubTexture name="turned" x="1" y="0" width="2" height="3" rotated="true"/>
        <SubTexture name="trimmed" x="2" y="1" width="1" height="2"
                    frameX="-2" frameY="0" frameWidth="4" frameHeight="2"/>
      </TextureAtlas>)");
  // The stored right column, read downwards as R, G, B, becomes the top row, and the left column
  // W, W, R the bottom one.
  const auto turned = atlas->getTexture("turned");
  stage->add<Image>(turned);
  // The region is given in the turned picture's own coordinates: leaving out its first column
  // gives GB over WR.
  stage->add<Image>({.x = 4}, make<SubTexture>(turned, Rect{1, 0, 2, 2}));
  // The stored part is one pixel wide, but the frame makes the image four wide and puts that part
  // two pixels in, at x = 6 + 2 = 8.
  EXPECT_EQ(stage->add<Image>({.x = 6}, atlas->getTexture("trimmed"))->width(), 4);
  // Mirrored about its own x, the image reaches from 14 back to 11.
  stage->add<Image>({.x = 14}, turned)->setScaleX(-1);

  EXPECT_EQ(row(0, 14), "RGB.GB..G..BGR");
  EXPECT_EQ(row(1, 14), "WWR.WR..B..RWW");
  // The images are all cut from the same atlas texture, so turning, trimming and mirroring must
  // not split the batch.
  EXPECT_EQ(stage->drawCallCount(), 1);
}

TEST_F(Pixels, Scale9KeepsItsBorder) {
  // Each grid cell is 2 x 2 texels, which makes a 6 x 6 texture. With the middle at {2, 2, 2, 2}
  // the borders keep their 2 pixels, and a width of 9 leaves 5 for the stretched middle.
  const auto texture = gridTexture({{R, G, B}, {G, W, G}, {B, G, R}}, 2);
  const auto image =
      stage->add<Scale9Image>({.width = 9, .height = 20}, Scale9Textures{texture, {2, 2, 2, 2}});
  EXPECT_EQ(row(1, 10), "RRGGGGGBB.");
  EXPECT_EQ(row(10, 10), "GGWWWWWGG.");
  EXPECT_EQ(row(18, 10), "BBGGGGGRR.");

  // Middles that do not line up with the cells. With {3, 3, 0, 0} both borders are 3 wide (RRG and
  // GBB) and an empty middle still fills the 3 pixels between. With {0, 0, 2, 2} there is no left
  // border: red stretches over 5 pixels and the right border keeps 4. Horizontal slices of 4 and 2
  // leave no right border, so blue stretches, and vertical slices stretch the whole row.
  const std::pair<Scale9Textures, std::string> cases[] = {
      {{texture, {2.5, 2.5, 0.75, 0.75}}, "RRGGGGGBB."},
      {{texture, {3, 3, 0, 0}}, "RRGGGGGBB."},
      {{texture, {0, 0, 2, 2}}, "RRRRRGGBB."},
      {Scale9Textures::horizontalSlices(texture, 4, 2), "RRGGBBBBB."},
      {Scale9Textures::verticalSlices(texture, 2, 2), "RRRGGGBBB."}};
  for (const auto& [textures, top] : cases) {
    image->setTextures(textures);
    EXPECT_EQ(row(0, 10), top);
  }

  image->setTextures({texture, {2, 2, 2, 2}});
  // Narrower than its two borders of 2, the image shrinks them to one pixel each and drops the
  // middle.
  image->setWidth(2);
  EXPECT_EQ(row(0, 4), "RB..");
}

TEST_F(Pixels, CompressedTexturesLookTheSameWithoutDriverSupport) {
  const TextureData red{PixelFormat::Dxt1, 4, 4, {0x00, 0xF8, 0, 0, 0, 0, 0, 0}};
  const TextureData halfBlue{
      PixelFormat::Dxt5, 4, 4, {128, 0, 0, 0, 0, 0, 0, 0, 0x1F, 0, 0, 0, 0, 0, 0, 0}};
  stage->add<Image>(make<PixelTexture>(red, AlphaMode::Straight));
  stage->add<Image>(make<PixelTexture>(halfBlue, AlphaMode::Straight));
  // The textures are made once and uploaded again for each context, as blocks or unpacked.
  // Half-transparent blue over red must come to the same 0x7F0080 either way.
  for (const bool native : {true, false}) {
    stage.recreateContext({.useCompressedTextures = native});
    EXPECT_THAT(stage.pixelAt(1, 1), isColor(0x7F0080));
  }
  // A Dxt5 picture of 8 x 8 needs 2 x 2 blocks of 16 bytes, so 8 bytes are far too few and are
  // refused when the texture is made.
  EXPECT_THROW(
      make<PixelTexture>(TextureData{PixelFormat::Dxt5, 8, 8, red.bytes}, AlphaMode::Straight),
      Error);
}

TEST_F(Pixels, ACompressedTextureThatLetsGoOfItsPixelsLeavesItsBlankBlocksOff) {
  // A red block in the corner of a page of 4 x 2 blocks, the others blank.
  std::vector<std::uint8_t> blocks(4 * 2 * 8);
  blocks[1] = 0xF8;
  const TextureData page{PixelFormat::Dxt1, 16, 8, blocks};
  // The size is counted in whole blocks of 4 x 4, and one blank block is kept beyond the last one
  // in use: 1 + 1 blocks across make 8 pixels. Downwards that already reaches the full height of
  // 8.
  EXPECT_EQ(page.sizeWithoutMargin(), std::pair(8, 8));
  // Block 7 is the last one of the page, so nothing can be left off any more.
  blocks[7 * 8 + 1] = 0xF8;
  EXPECT_EQ((TextureData{PixelFormat::Dxt1, 16, 8, blocks}.sizeWithoutMargin()), std::pair(16, 8));

  stage.recreateContext({.useCompressedTextures = true});
  const std::size_t before = TextureTally::liveBytes();
  const auto texture = make<PixelTexture>(page, AlphaMode::Straight);
  texture->setKeepsPixels(false);
  texture->setSmoothing(false);
  // The region is 10 wide and so reaches past the 8 columns that are kept. What was left off must
  // still look blank.
  stage->add<Image>({.scale = 2}, make<SubTexture>(texture, Rect{0, 0, 10, 6}));
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(row(0, 24), "RRRRRRRR................");
    EXPECT_EQ(row(10, 24), "........................");
  }
  // Four blocks of 8 bytes are on the device instead of the page's eight, 32 bytes instead of 64.
  EXPECT_EQ(TextureTally::liveBytes() - before, 2 * 2 * 8u);
}

TEST_F(Pixels, TexturesAreUpdatedInPartsAndRepeat) {
  for (const PixelFormat format : {PixelFormat::Rgba8, PixelFormat::Rgba4}) {
    TextureData data = TextureData::from(Bitmap(2, 4, Rgba::from(R)));
    data.format = format;
    const auto texture = make<PixelTexture>(data, AlphaMode::Premultiplied);
    texture->setSmoothing(false);
    texture->setRepeat(true);
    const auto image = stage->add<Image>({.width = 4}, texture);
    // Vertices 1 and 3 are the right-hand corners. A horizontal coordinate of 2 there shows the
    // 2-texel-wide texture twice across the image's 4 pixels.
    image->setVertexTexCoords(1, 2, 0);
    image->setVertexTexCoords(3, 2, 1);
    EXPECT_EQ(row(1, 5), "RRRR.");

    // Each update changes one texel, and the repeat shows it twice: column 0 of row 1 appears at x
    // = 0 and 2, column 1 of row 3 at x = 1 and 3.
    texture->update(1, 3, Bitmap(1, 1, Rgba::from(G)));
    texture->update(0, 1, Bitmap(1, 1, Rgba::from(B)));
    EXPECT_EQ(row(1, 5), "BRBR.");
    EXPECT_EQ(row(3, 5), "RGRG.");
    // Starting at column 1, two texels would end at column 3 of a texture that has only 2.
    EXPECT_THROW(texture->update(1, 0, Bitmap(2, 1)), Error);
  }
}

TEST_F(Pixels, ACoverageTextureOfOneChannelDrawsAsItsWhitePremultipliedPicture) {
  const std::vector<std::uint8_t> coverage{0, 64, 128, 255, 255, 128, 64, 0};
  const auto one =
      make<PixelTexture>(TextureData{PixelFormat::Alpha8, 4, 2, coverage}, AlphaMode::Coverage);
  const auto four = make<PixelTexture>(TextureData{PixelFormat::Alpha8, 4, 2, coverage}.toBitmap(),
                                       AlphaMode::Premultiplied);
  stage->setColor(0x408040);
  // Each picture is 20 x 10 pixels on the stage. The second stands 30 further right, so a pixel
  // and its counterpart are always 30 apart.
  const auto left = stage->add<Image>({.scale = 5}, one);
  const auto right = stage->add<Image>({.x = 30, .scale = 5}, four);
  for (const Rgb tint : {kWhite, Rgb{0xFFDE00}}) {
    left->setColor(tint);
    right->setColor(tint);
    const Bitmap picture = stage.picture();
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 20; ++x) ASSERT_EQ(picture.pixel(x, y), picture.pixel(x + 30, y));
    }
    // Coverage 0 and nearly full coverage must differ, or two pictures that both failed to draw
    // would count as equal.
    EXPECT_NE(picture.pixel(1, 1), picture.pixel(16, 1));
  }

  // Full coverage in the first texel shows the tint as it is, here the last one of the loop.
  // Four-channel data for the one-channel texture is refused.
  one->update(0, 0, TextureData{PixelFormat::Alpha8, 1, 1, {255}});
  EXPECT_THAT(stage.pixelAt(1, 1), isColor(0xFFDE00));
  EXPECT_THROW(one->update(0, 0, Bitmap(1, 1)), Error);
}

TEST_F(Pixels, ATextureThatLetsGoOfItsPixelsLooksTheSameWithoutItsEmptyMargin) {
  // A picture of 3 x 2 in the corner of a page, as in an atlas: the rest is zero bytes.
  Bitmap page(16, 8);
  const Rgb picture[2][3] = {{R, G, B}, {W, R, G}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) page.setPixel(x, y, Rgba::from(picture[y][x]));
  }
  // One empty column and row stay beyond the 3 x 2 picture, so that smoothing at its edge still
  // fades into empty texels. A page that is empty throughout keeps a single texel.
  EXPECT_EQ(TextureData::from(page).sizeWithoutMargin(), std::pair(4, 3));
  EXPECT_EQ(TextureData::from(Bitmap(4, 2)).sizeWithoutMargin(), std::pair(1, 1));
  page.setPixel(15, 7, Rgba{0, 0, 1, 0});
  EXPECT_EQ(TextureData::from(page).sizeWithoutMargin(), std::pair(16, 8)) << "a byte is a byte";
  page.setPixel(15, 7, Rgba{});

  std::vector<Ref<PixelTexture>> textures;
  for (const bool keeps : {true, false}) {
    textures.push_back(make<PixelTexture>(page, AlphaMode::Premultiplied));
    textures.back()->setKeepsPixels(keeps);
    textures.back()->setSmoothing(false);
    stage->add<Image>({.x = keeps ? 0 : 10, .scale = 2},
                      make<SubTexture>(textures.back(), Rect{0, 0, 4, 3}));
  }
  // The second round draws what the device got in the first, as the right-hand texture has let go
  // of its pixels by then.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(row(0, 18), "RRGGBB....RRGGBB..");
    EXPECT_EQ(row(3, 18), "WWRRGG....WWRRGG..");
    EXPECT_EQ(row(4, 18), "..................");
  }
  EXPECT_FALSE(textures[1]->holdsPixels());

  // Smoothed and scaled, the two agree but for rounding.
  stage->disposeChildren();
  for (const auto& texture : textures) {
    texture->setSmoothing(true);
    // The region of 6 x 4 reaches past the 4 x 3 texels that were kept, so this also compares what
    // is sampled beyond them.
    stage->add<Image>({.x = texture == textures[0] ? 0.3 : 32.3, .y = 0.6, .scale = 3.7},
                      make<SubTexture>(texture, Rect{0, 0, 6, 4}));
  }
  const Bitmap both = stage.picture();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 24; ++x) {
      EXPECT_THAT(both.pixel(x + 32, y), isColor(both.pixel(x, y).rgb(), 1)) << x << ", " << y;
    }
  }

  // Once the margin is left off, wrapping would happen at the cut instead of the page's edge. The
  // next frame reports that as a fault and gives the texture up.
  const ExpectedFaults faults("cannot repeat");
  textures[1]->setRepeat(true);
  stage->render();
  EXPECT_TRUE(textures[1]->isDisposed());
}

TEST_F(Pixels, TexturesAreCountedAtTheSizeAndInTheFormatThatTheDeviceWasGiven) {
  stage.recreateContext({.useCompressedTextures = false});
  // A frame before the first reading lets whatever the stage itself uploads count as part of the
  // baseline.
  stage->render();
  const std::size_t before = TextureTally::liveBytes();
  // 5 x 3 points at a scale of 2 take 10 x 6 pixels of 4 bytes.
  const auto still = make<RenderTexture>(5, 3, 2);
  still->draw(make<Quad>(1, 1, G));
  Bitmap cornered(16, 8);
  cornered.setPixel(2, 1, Rgba::from(R));
  const struct {
    const char* name;
    Ref<RootTexture> texture;
    std::size_t bytes;
  } cases[] = {
      {"plain", make<PixelTexture>(Bitmap(8, 4, Rgba::from(R)), AlphaMode::Premultiplied), 128},
      {"one channel",
       make<PixelTexture>(TextureData{PixelFormat::Alpha8, 8, 4, std::vector<std::uint8_t>(32, 9)},
                          AlphaMode::Coverage),
       32},
      {"four bits",
       make<PixelTexture>(
           TextureData{PixelFormat::Rgba4, 8, 4, std::vector<std::uint8_t>(128, 255)},
           AlphaMode::Premultiplied),
       64},
      {"without its margin", make<PixelTexture>(cornered, AlphaMode::Premultiplied), 4 * 3 * 4},
      {"compressed, unpacked",
       make<PixelTexture>(TextureData{PixelFormat::Dxt1, 8, 4, std::vector<std::uint8_t>(16)},
                          AlphaMode::Straight),
       128},
      {"still", still, 10 * 6 * 4},
  };
  // Index 3 is the "without its margin" case. Its pixel at (2, 1) needs 3 x 2 texels, plus one
  // empty column and row: 4 x 3. This has to be set before the first frame uploads the texture.
  refCast<PixelTexture>(cases[3].texture)->setKeepsPixels(false);
  std::size_t total = 0;
  for (const auto& [name, texture, bytes] : cases) {
    texture->setName(name);
    stage->add<Image>(Ref<Texture>(texture));
    total += bytes;
  }
  stage->render();
  EXPECT_EQ(TextureTally::liveBytes(), before + total);
  EXPECT_GE(TextureTally::peakBytes(), TextureTally::liveBytes());
  const auto live = TextureTally::live();
  for (const auto& [name, texture, bytes] : cases) {
    const auto entry = std::ranges::find(live, std::string(name), &TextureTally::Entry::name);
    ASSERT_NE(entry, live.end()) << name;
    EXPECT_EQ(entry->bytes, bytes) << name;
  }

  // A texture given up leaves the count when the device deletes it, with the next frame.
  TextureTally::resetPeak();
  // The image goes first, so that no frame tries to draw the disposed texture. The peak still
  // shows the old total, because the bytes were counted until the frame that deleted them.
  stage->removeChildAt(0);
  cases[0].texture->dispose();
  stage->render();
  EXPECT_EQ(TextureTally::liveBytes(), before + total - 128);
  EXPECT_EQ(TextureTally::peakBytes(), before + total);
  // A lost context takes its textures along, from the figure and from the list at once; drawn
  // again, they are counted again, but for the one that let go of its pixels.
  stage.recreateContext({.useCompressedTextures = false});
  const auto lost = TextureTally::live();
  for (const auto& [name, texture, bytes] : cases) {
    EXPECT_EQ(std::ranges::find(lost, std::string(name), &TextureTally::Entry::name), lost.end())
        << name;
  }
  stage->render();
  // Of the 640 bytes counted at first, 128 were given up with "plain", and the 48 of the texture
  // without its pixels cannot be uploaded again. The still is drawn anew and counts as before.
  EXPECT_EQ(TextureTally::liveBytes(), before + total - 128 - 48);
  const auto restored = TextureTally::live();
  EXPECT_NE(std::ranges::find(restored, std::string("one channel"), &TextureTally::Entry::name),
            restored.end());
}

TEST_F(Pixels, AStillSurvivesItsSourceAndTheLossOfTheContext) {
  const auto scene = make<Sprite>();
  scene->add<Image>(gridTexture({{R, G, W}, {B, W, W}, {W, W, W}}));
  scene->setClipRect(Rect{0, 0, 2, 2});
  const auto still = make<RenderTexture>(7, 7);
  // The clip leaves 2 x 2 cells, which the matrix doubles to 4 x 4 pixels of the still's 7 x 7.
  // The scene is disposed before the first frame, so the still must not need it later, even to
  // fill a new context.
  still->draw(scene, Matrix::scaling(2, 2));
  scene->dispose();
  stage->add<Image>(still);

  for (int context = 0; context < 2; ++context) {
    EXPECT_EQ(row(0, 6), "RRGG..");
    EXPECT_EQ(row(3, 6), "BBWW..");
    EXPECT_EQ(row(4, 6), "......");
    stage.recreateContext();
  }
  // Drawing again replaces the former picture: red and green are gone beside the new pixel.
  still->draw(make<Quad>(1, 1, G));
  EXPECT_EQ(row(0, 3), "G..");
}

TEST_F(Pixels, TexturesComeBackAfterTheLossOfTheContext) {
  const auto reloaded = solidTexture(1, 1, G);
  reloaded->setKeepsPixels(false);
  stage->add<Image>(solidTexture(1, 1, R));
  stage->add<Image>({.x = 1}, reloaded);
  EXPECT_EQ(row(0, 2), "RG");

  stage.recreateContext();
  // The green texture kept no pixels to upload again, so its place stays empty while the red one
  // comes back.
  EXPECT_EQ(row(0, 2), "R.");

  // Supplying the pixels when the new context is announced is early enough for its first frame.
  stage->on(Stage::ContextCreated, reloaded,
            [&] { reloaded->setPixels(TextureData::from(Bitmap(1, 1, Rgba::from(B)))); });
  stage.recreateContext();
  EXPECT_EQ(row(0, 2), "RB");
}

TEST_F(Pixels, TexturesShareDrawCallsWhileTheirQuadsCoverLittle) {
  const std::array textures{solidTexture(1, 1, R), solidTexture(1, 1, G), solidTexture(1, 1, B)};
  for (int x = 0; x < 6; ++x) stage->add<Image>({.x = x}, textures[x % 3]);
  stage->add<Quad>({.x = 6}, 1, 1, W);
  // Cyan added to the red pixel below gives white. Three textures, a plain quad and another blend
  // mode still fit into one call.
  stage->add<Quad>(1, 1, 0x00FFFF)->setBlendMode(BlendMode::Add);
  EXPECT_EQ(row(0, 8), "WGBRGBW.");
  EXPECT_EQ(stage->drawCallCount(), 1);

  // A large quad of one texture is drawn alone; one outside the frame does not count.
  stage->add<Image>({.y = 1, .scale = 60}, textures[0]);
  stage->add<Image>({.x = 500}, textures[1]);
  stage->render();
  EXPECT_EQ(stage->drawCallCount(), 2);

  // Each of these covers 1/256 of the frame: two textures share a call for two of them only.
  stage->disposeChildren();
  for (int x = 0; x < 4; ++x) stage->add<Image>({.x = 4 * x, .scale = 4}, textures[x % 2]);
  EXPECT_EQ(row(0, 17), "RRRRGGGGRRRRGGGG.");
  EXPECT_EQ(stage->drawCallCount(), 2);

  // A sixteenth of the frame is far too much to mix.
  stage->disposeChildren();
  for (int x = 0; x < 2; ++x) stage->add<Image>({.x = 16 * x, .scale = 16}, textures[x]);
  stage->render();
  EXPECT_EQ(stage->drawCallCount(), 2);
}

TEST_F(Pixels, MoreQuadsThanOneCallCanHoldAreAllDrawn) {
  // These fill one call exactly, so the green quad has to go into a second one.
  for (std::size_t i = 0; i < DrawCall::kMaxQuads; ++i) stage->add<Quad>(1, 1, R);
  stage->add<Quad>({.x = 1}, 1, 1, G);
  EXPECT_EQ(row(0, 3), "RG.");
}

TEST_F(Pixels, ATextureThatCannotBeHadLeavesTheRestOfTheFrame) {
  const int texturesBefore = RootTexture::liveCount();
  stage->add<Image>(solidTexture(1 << 17, 1, R));
  stage->add<Image>({.x = 1}, solidTexture(1, 1, G));
  {
    const ExpectedFaults faults("exceeds");
    EXPECT_EQ(row(0, 3), ".G.");
  }
  // No fault is expected any more, so the second frame must skip the texture without reporting it
  // again.
  EXPECT_EQ(row(0, 3), ".G.");
  stage->disposeChildren();
  EXPECT_EQ(RootTexture::liveCount(), texturesBefore);
}

TEST_F(Pixels, TheStageIsLetterboxed) {
  stage->resize(2, 2);
  stage->setSurfaceSize(8, 4);
  // The 2 x 2 stage fits the 8 x 4 surface at a scale of 2, which leaves bars of 2 pixels on the
  // left and right. The quad reaches well beyond the stage and must not paint into them.
  stage->add<Quad>({.x = -9}, 20, 20, R);
  EXPECT_EQ(row(3, 8), "..RRRR..");
}

// A plain TEST without the fixture, since a TestStage would bring the missing context along.
TEST(GlDevice, SaysSoWhenThereIsNoContext) {
  EXPECT_THAT([] { makeGlDevice(); },
              testing::ThrowsMessage<Error>("There is no usable OpenGL ES 2.0 context"));
}

}  // namespace
}  // namespace pelor::test
