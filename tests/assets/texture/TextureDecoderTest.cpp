#include <algorithm>
#include <map>
#include <vector>

#include <gmock/gmock.h>

#include "assets/texture/TextureDecoder.h"
#include "engine/runtime/Files.h"
#include "tests/support/base/Folders.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/content/formats/AtfWriter.h"

namespace pelor::test {
namespace {

struct TextureDecoderTest : testing::Test, TestRuntime {
  /// A picture of its own for each seed, so that pixels handed to the wrong decode show.
  static content::Pixmap pictureOf(int seed) {
    content::Pixmap image(8 << (seed % 3), 4 << (seed % 4));
    auto value = static_cast<std::uint8_t>(seed * 29);
    for (auto& pixel : image.pixels) pixel = {value += 3, value += 50, value += 7, value += 11};
    return image;
  }

  /// Starts the decode of `file`, which notes under `key` what came of it.
  void decode(const Ref<SharedBytes>& file, int key) {
    TextureDecoder::get().decode(
        file, 0, {owner, [this, key](TextureData pixels) { decoded[key] = pixels.toBitmap(); }},
        {owner, [this, key](const std::string& message) { failures[key] = message; }});
  }

  Ref<Object> owner = make<Object>();
  std::map<int, Bitmap> decoded;
  std::map<int, std::string> failures;
};

// The workers decode side by side: textures that share their bytes, and decoders that crash
// between them, must leave each texture its own pixels.
TEST_F(TextureDecoderTest, DecodesManyTexturesSideBySideEachIntoItsOwnPixels) {
  constexpr int kTextures = 48;
  const auto crashing =
      make<SharedBytes>(readFile(sourcePath("tests/fuzz/atf/corpus/jpegxr-reads-out-of-bounds")));
  std::map<int, Ref<SharedBytes>> files;
  for (int seed = 0; seed < kTextures; ++seed) {
    const auto format = seed % 2 ? content::AtfFormat::JpegXr : content::AtfFormat::JpegXrOpaque;
    // Every fourth texture shares the bytes of the one before it.
    files[seed] =
        seed % 4 == 3 ? files[seed - 1] : make<SharedBytes>(writeAtf(pictureOf(seed), {format}));
    decode(files[seed], seed);
    if (seed % 8 == 0) decode(crashing, -1 - seed);
  }
  settle();

  ASSERT_EQ(decoded.size() + failures.size(), kTextures + kTextures / 8);
  for (const auto& [key, message] : failures) {
    EXPECT_LT(key, 0) << message;
    EXPECT_THAT(message, testing::HasSubstr("JPEG XR image is corrupt"));
  }
  for (const auto& [seed, bitmap] : decoded) {
    const int drawn = seed % 4 == 3 ? seed - 1 : seed;
    const content::Pixmap image = pictureOf(drawn);
    ASSERT_EQ(bitmap.width(), image.width) << seed;
    ASSERT_EQ(bitmap.height(), image.height) << seed;
    for (int i = 0; i < image.width * image.height; ++i) {
      auto [red, green, blue, alpha] = image.pixels[i];
      if (drawn % 2 == 0) alpha = 255;
      ASSERT_EQ(bitmap.pixel(i % image.width, i / image.width), (Rgba{red, green, blue, alpha}))
          << "texture " << seed << ", pixel " << i;
    }
  }
}

// Decoded pixels wait in memory for their callback, so pages decode side by side only while their
// pixels fit in the decoder's share together; the others start, in order, as each is handed on.
TEST_F(TextureDecoderTest, DecodesPagesSideBySideOnlyAsFarAsTheirPixelsFit) {
  constexpr int kSide = 1024;
  // DXT1: half a byte a pixel.
  constexpr std::size_t kPageBytes = std::size_t{kSide} * kSide / 2;
  constexpr std::size_t kAtOnce = TextureDecoder::kPixelBytesAtOnce / kPageBytes;
  constexpr int kPages = static_cast<int>(kAtOnce) + 3;
  static_assert(kAtOnce >= 1);
  const auto page = make<SharedBytes>(
      writeAtf(content::Pixmap(kSide, kSide, {10, 20, 30, 255}), {content::AtfFormat::Dxt1}));
  const auto small = make<SharedBytes>(writeAtf(pictureOf(1), {content::AtfFormat::JpegXr}));

  std::vector<std::size_t> waitingWhenDone;
  for (int key = 0; key < kPages; ++key) {
    TextureDecoder::get().decode(page, 0,
                                 {owner,
                                  [&](TextureData pixels) {
                                    EXPECT_EQ(pixels.width, kSide);
                                    waitingWhenDone.push_back(TextureDecoder::get().waitingCount());
                                  }},
                                 {});
  }
  EXPECT_EQ(TextureDecoder::get().waitingCount(), kPages - kAtOnce);
  decode(small, 1);  // Waits behind them, however small.
  EXPECT_EQ(TextureDecoder::get().waitingCount(), kPages - kAtOnce + 1);
  settle();

  ASSERT_EQ(waitingWhenDone.size(), kPages);
  // Each page's callback runs before the next page starts.
  for (int done = 0; done < kPages; ++done) {
    const auto waiting = std::max(0, kPages - static_cast<int>(kAtOnce) + 1 - done);
    EXPECT_EQ(waitingWhenDone[done], static_cast<std::size_t>(waiting)) << done;
  }
  EXPECT_TRUE(decoded.contains(1));
  EXPECT_EQ(TextureDecoder::get().waitingCount(), 0u);
}

}  // namespace
}  // namespace pelor::test
