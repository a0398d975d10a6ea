/*
 * Feeds the ATF texture reader hand-written hex and files from the content writer, then checks
 * header fields, decoded pixels and the text of each Error. JPEG XR images make the round trip
 * through the writer, and two corpus files crash the decoder on purpose.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "assets/texture/AtfReader.h"
#include "engine/base/Error.h"
#include "engine/runtime/Files.h"
#include "tests/support/base/Folders.h"
#include "tests/support/rpc/Hex.h"
#include "tools/content/formats/AtfWriter.h"

namespace pelor::test {
namespace {

TEST(AtfReader, ReadsBothHeadersAtAnOffset) {
  // The last two bytes are powers of two: 09 gives 1 << 9 = 512 wide, 08 gives 1 << 8 = 256 high.
  const ATFFormatInfo extended = detectATFFormat(hex("0000 415446 000000ff 03 00000004 050908"), 2);
  EXPECT_EQ(extended.width, 512);
  EXPECT_EQ(extended.height, 256);
  EXPECT_EQ(extended.pixelDataFormat, AtfPixelFormat::CompressedAlpha);

  const Bytes red = hex("00 415446 000015 03020201 000008 00f800f800000000 000000 000000");
  EXPECT_EQ(decodeAtf(red, 1).toBitmap().pixel(3, 3), Rgba::from(0xFF0000));
}

TEST(AtfReader, DecodesJpegXrExactly) {
  for (const int side : {1, 4, 64}) {
    content::Pixmap image(side, 2 * side);
    std::uint8_t value = 0;
    // The braces evaluate left to right and the byte wraps at 256, so the channels differ and
    // alpha varies too.
    for (auto& pixel : image.pixels) pixel = {value += 3, value += 50, value += 7, value += 11};
    for (const auto format : {content::AtfFormat::JpegXr, content::AtfFormat::JpegXrOpaque}) {
      const Bitmap decoded = decodeAtf(writeAtf(image, {format})).toBitmap();
      for (int i = 0; i < 2 * side * side; ++i) {
        auto [red, green, blue, alpha] = image.pixels[i];
        if (format == content::AtfFormat::JpegXrOpaque) alpha = 255;
        ASSERT_EQ(decoded.pixel(i % side, i / side), (Rgba{red, green, blue, alpha}));
      }
    }
  }
}

TEST(AtfReader, OutlivesAnImageThatCrashesTheDecoder) {
  for (const std::string name : {"jpegxr-fails-an-assertion", "jpegxr-reads-out-of-bounds"}) {
    const Bytes file = readFile(sourcePath("tests/fuzz/atf/corpus/" + name));
    EXPECT_THAT([&] { decodeAtf(file); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("JPEG XR image is corrupt")));
  }
  // With no child process left, waitpid returns -1. A decoder still running would give 0 and an
  // unreaped one its process id.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a decoder is left behind";
}

TEST(AtfReader, NamesWhatItCannotRead) {
  Bytes wrongSize = writeAtf(content::Pixmap(16, 16));
  // Byte 13 is the width exponent of the longer header, so the file now claims 1 << 2 = 4 by 16
  // for a 16 x 16 image.
  wrongSize[13] = 2;
  // Exponent 1f is refused by the size limit, while 0c gives exactly 4096 and fails only on its
  // one-byte block.
  const std::pair<Bytes, const char*> cases[] = {
      {hex("4154"), "Invalid ATF data"},
      {hex("415446 000004 81020201"), "Invalid ATF format"},
      {hex("415446 000004 04020201"), "format 4 is not supported"},
      {hex("415446 000004 031f0201"), "larger than 4096"},
      {hex("415446 ffffff 03020201"), "cut short"},
      {hex("415446 00000e 03020201 000000 000001ff 000000"), "no JPEG XR or DXT block"},
      {hex("415446 000008 030c0c01 000001ff"), "not a texture of 4096 x 4096"},
      {hex("415446 000008 01020201 000001ff"), "JPEG XR"},
      {wrongSize, "not 4 x 16"},
  };
  for (const auto& [file, message] : cases) {
    EXPECT_THAT([&bytes = file] { decodeAtf(bytes); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace pelor::test
