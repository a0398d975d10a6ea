#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <utility>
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
        file, 0,
        {owner,
         [this, key](TextureData pixels) {
           copiedWhenHandedOn.push_back({pixels.bytes.size(), TextureDecoder::get().copiedBytes()});
           decoded[key] = pixels.toBitmap();
         }},
        {owner, [this, key](const std::string& message) { failures[key] = message; }});
  }

  Ref<Object> owner = make<Object>();
  std::map<int, Bitmap> decoded;
  std::map<int, std::string> failures;
  /// For each page handed on, its pixels' size and the JPEG XR pixels then in the heap.
  std::vector<std::pair<std::size_t, std::size_t>> copiedWhenHandedOn;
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

// A process decodes each JPEG XR page outside the heap, so these go to the workers whatever their
// size, from the moment they are asked for; each page's pixels are its own. Those that end while
// the share is full wait outside the heap, so the pixels copied in never pass it, the page being
// handed on among them.
TEST_F(TextureDecoderTest, DecodesJpegXrPagesSideBySideBeyondThePixelsThatFitAtOnce) {
  constexpr int kSide = 1024;
  // 4 MB each.
  constexpr int pages =
      static_cast<int>(TextureDecoder::kPixelBytesAtOnce / (kSide * kSide * 4)) + 1;
  std::vector<Ref<SharedBytes>> files;
  for (int key = 0; key < pages; ++key) {
    const auto shade = static_cast<std::uint8_t>(40 * key);
    files.push_back(make<SharedBytes>(writeAtf(content::Pixmap(kSide, kSide, {shade, 20, 30, 255}),
                                               {content::AtfFormat::JpegXrOpaque})));
    decode(files.back(), key);
  }
  EXPECT_EQ(TextureDecoder::get().decodingCount(), pages);
  EXPECT_EQ(TextureDecoder::get().waitingCount(), static_cast<std::size_t>(pages));
  // The workers end while nothing is handed on, so that the share is full as the last come back.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  settle();

  ASSERT_EQ(decoded.size(), static_cast<std::size_t>(pages));
  for (const auto& [key, bitmap] : decoded) {
    ASSERT_EQ(bitmap.width(), kSide);
    EXPECT_EQ(bitmap.pixel(kSide - 1, kSide - 1),
              (Rgba{static_cast<std::uint8_t>(40 * key), 20, 30, 255}))
        << key;
  }
  for (const auto& [own, copied] : copiedWhenHandedOn) {
    EXPECT_GE(copied, own);
    EXPECT_LE(copied, TextureDecoder::kPixelBytesAtOnce);
  }
  EXPECT_EQ(TextureDecoder::get().waitingCount(), 0u);
  EXPECT_EQ(TextureDecoder::get().decodingCount(), 0);
  EXPECT_EQ(TextureDecoder::get().copiedBytes(), 0u);
}

// Copied DXT blocks wait in memory for their callback, so pages are copied side by side only while
// they fit in the decoder's share together; the others start, in order, as each is handed on.
TEST_F(TextureDecoderTest, CopiesDxtPagesSideBySideOnlyAsFarAsTheyFit) {
  constexpr int kSide = 1024;
  // DXT1: half a byte a pixel.
  constexpr std::size_t kPageBytes = std::size_t{kSide} * kSide / 2;
  constexpr std::size_t kAtOnce = TextureDecoder::kPixelBytesAtOnce / kPageBytes;
  constexpr int kPages = static_cast<int>(kAtOnce) + 3;
  static_assert(kAtOnce >= 1);
  const auto page = make<SharedBytes>(
      writeAtf(content::Pixmap(kSide, kSide, {10, 20, 30, 255}), {content::AtfFormat::Dxt1}));
  const auto small = make<SharedBytes>(
      writeAtf(content::Pixmap(4, 4, {10, 20, 30, 255}), {content::AtfFormat::Dxt1}));

  std::vector<std::size_t> waitingWhenDone;
  const auto noteWaiting = [&](TextureData) {
    waitingWhenDone.push_back(TextureDecoder::get().waitingCount());
  };
  for (int key = 0; key < kPages; ++key) {
    TextureDecoder::get().decode(page, 0,
                                 {owner,
                                  [&](TextureData pixels) {
                                    EXPECT_EQ(pixels.width, kSide);
                                    noteWaiting(std::move(pixels));
                                  }},
                                 {});
  }
  EXPECT_EQ(TextureDecoder::get().waitingCount(), kPages - kAtOnce);
  // Waits behind them, however small.
  TextureDecoder::get().decode(small, 0, {owner, noteWaiting}, {});
  EXPECT_EQ(TextureDecoder::get().waitingCount(), kPages - kAtOnce + 1);
  settle();

  ASSERT_EQ(waitingWhenDone.size(), kPages + 1);
  // Each page's callback runs before the next page starts.
  for (int done = 0; done <= kPages; ++done) {
    const auto waiting = std::max(0, kPages - static_cast<int>(kAtOnce) + 1 - done);
    EXPECT_EQ(waitingWhenDone[done], static_cast<std::size_t>(waiting)) << done;
  }
  EXPECT_EQ(TextureDecoder::get().waitingCount(), 0u);
}

}  // namespace
}  // namespace pelor::test
