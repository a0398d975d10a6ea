/*
 * Pins down the binary formats that the content tools write. The index, the fle packs and the ATF
 * headers are compared with bytes spelled out by hand through hex, so a change of layout fails
 * here. The compressed formats are instead unpacked again and compared with their input, and the
 * server layout is checked by file name and content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/runtime/Compression.h"
#include "tools/content/formats/AtfWriter.h"
#include "tools/content/formats/Compressors.h"
#include "tools/content/formats/FleWriter.h"
#include "tools/content/formats/JpegXrWriter.h"
#include "tools/content/formats/ServerFiles.h"

// Last, because it defines macros named min and max.
#include <JXRGlue.h>

namespace pelor::content {
namespace {

/// Reads pairs of hexadecimal digits; blanks only group them.
Bytes hex(std::string digits) {
  std::erase(digits, ' ');
  Bytes bytes;
  // Blanks must be gone by now, or the pairs would fall out of step.
  for (size_t i = 0; i < digits.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

TEST(IndexWriter, MatchesHandWrittenBytes) {
  EXPECT_EQ(writeIndex({}), hex("0c000000 00000000 00000000"));
  // Numbers are little-endian, and the first is the size of the whole index, itself included: 12
  // bytes of size and counts, 2 * 8 for the pools, 15 and 8 for the assets make 51, or 0x33. A
  // region is given as x, y, width, height but written with width and height first.
  EXPECT_EQ(writeIndex({{0x1a, 300, {{"a", AssetKind::AtlasRegion, {1, 2, 3, 4}}}},
                        {0xffeeddcc, 5, {{"bc", AssetKind::Sound}}}}),
            hex("33000000 02000000 1a000000 2c010000 ccddeeff 05000000 02000000"
                "01 61 1a000000 02 0300 0400 0100 0200"
                "02 6263 ccddeeff 04"));
  EXPECT_EQ(
      writeIndex({{7, 1, {{"p", AssetKind::PaintedAtlasRegion, {1, 2, 3, 4}, {0, 1, 2, 3}}}}}),
      hex("2b000000 01000000 07000000 01000000 01000000"
          "01 70 07000000 05 0300 0400 0100 0200 0200 0300 0000 0100"));
  // A name's length takes one byte, so 255 is the longest that fits.
  EXPECT_THROW(writeIndex({{1, 1, {{std::string(256, 'x')}}}}), Error);
}

TEST(FleWriter, MatchesHandWrittenBytes) {
  using enum fle::Opcode;
  const fle::Keyframe keyframe{0,
                               300,
                               {{AddImage, 0, 0, Matrix{}, 128, fle::Blend::Add},
                                {AddClip, 1, 254},
                                {.code = Transform, .position = 0, .newPosition = 1},
                                {Remove, 1},
                                {Clear}}};
  fle::Pack pack{.version = 3,
                 .metadata = {.damageFrames = {30}, .scale = 0.5},
                 .textures = {hex("aabb")},
                 .sprites = {{0, {1, 2, 3, 4}, true, {1, 0, 2, 3}}},
                 .images = {{"g", 0, Rect{1, 1, 2, 2}}, {"i", 0}},
                 .animations = {{"a", {keyframe}, {{2, 3, {{"m", {}}}}}, {.topPoint = {{1, 2}}}}}};
  const std::string identity = "0000803f 00000000 00000000 0000803f 00000000 00000000";
  // Small numbers take one byte; from 255 on, ff is followed by what exceeds 254, so 300 becomes
  // ff2e. An added image or clip is written as its index plus one: clip 254 becomes 255, thus
  // ff01. The image without a rectangle, i, comes before g although it is listed after it.
  const std::string body =
      "01 1e00 07 0000003f 00"
      "01 02000000 aabb"
      "0100 0100 0200 0300 0400 01"
      "0100 69 01 0000"
      "0100 67 01 0000803f 0000803f 00000040 00000040 0000"
      "0100 00000000 0100 61"
      "0000 ff2e 05 01 07" +
      identity + "80 01 01 00   02 00 ff01 01   03 10 00 01   04 01   06 ffff" +
      "0100 0200 0300 01 0100 6d" + identity;
  EXPECT_EQ(fle::write(pack), hex("666c65 03" + body + "06 0000803f 00000040 00"));
  pack.version = 2;
  // Version 2 has the same body but leaves out the top point.
  EXPECT_EQ(fle::write(pack), hex("666c65 02" + body));

  // The sprites' opaque parts come last, where earlier readers stop.
  pack.version = 4;
  EXPECT_EQ(fle::write(pack),
            hex("666c65 04" + body + "06 0000803f 00000040 00" + "0100 0000 0200 0300"));
}

TEST(AtfWriter, WritesBothHeadersAndTheEmptyBlocks) {
  const Pixmap red(8, 4, {255, 0, 0, 255});
  const auto withoutPixels = [](Bytes file, ptrdiff_t start, ptrdiff_t size) {
    file.erase(file.begin() + start, file.begin() + start + size);
    return file;
  };
  // The pixels are cut out, since only the layout around them is pinned: 8x4 is two 4x4 blocks, 16
  // bytes in DXT1 and 32 in DXT5. The sides are stored as powers of two, 3 and 2, which is why a
  // width of 6 is refused below.
  EXPECT_EQ(withoutPixels(writeAtf(red, {AtfFormat::Dxt1, std::nullopt}), 13, 16),
            hex("415446 00001d 03 03 02 01 000010 000000 000000"));
  EXPECT_EQ(withoutPixels(writeAtf(red, {AtfFormat::Dxt5, 3}), 20, 32),
            hex("415446 000000ff 03 00000034 05 03 02 01 00000020 00000000 00000000 00000000"));
  EXPECT_THROW(writeAtf(Pixmap(6, 4)), Error);
}

// A page takes DXT1, which has no alpha, only where no pixel shows through.
TEST(AtfWriter, ChoosesDxt1OnlyForAnOpaquePage) {
  Pixmap page(8, 4, {10, 20, 30, 255});
  EXPECT_EQ(formatFor(page, false), AtfFormat::JpegXr);
  EXPECT_EQ(formatFor(page, true), AtfFormat::Dxt1);
  page.at(7, 3).alpha = 254;
  EXPECT_EQ(formatFor(page, true), AtfFormat::Dxt5);

  // Given where its pictures lie, the empty margin of the page does not count; a pixel of a
  // picture that shows through still does.
  Pixmap margin(8, 8, {0, 0, 0, 0});
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) margin.at(x, y) = {10, 20, 30, 255};
  }
  const std::vector<Region> shown{{0, 0, 6, 5}};
  EXPECT_EQ(formatFor(margin, true), AtfFormat::Dxt5);
  EXPECT_EQ(formatFor(margin, true, shown), AtfFormat::Dxt1);
  // The last pixel inside the 6x5 region, so a bound one too small would miss it.
  margin.at(5, 4).alpha = 128;
  EXPECT_EQ(formatFor(margin, true, shown), AtfFormat::Dxt5);
}

TEST(JpegXrWriter, LosesNothing) {
  Pixmap image(32, 16);
  uint8_t value = 0;
  // The braces evaluate from left to right, and the byte wraps at 256. A pixel advances value by
  // 71, which is odd, so over 512 pixels each channel takes all 256 values twice.
  for (Pixel& pixel : image.pixels) pixel = {value += 3, value += 50, value += 7, value += 11};
  Bytes file = writeJpegXr(image, true);

  WMPStream* stream = nullptr;
  PKImageDecode* decoder = nullptr;
  ASSERT_EQ(CreateWS_Memory(&stream, file.data(), file.size()), 0);
  ASSERT_EQ(PKImageDecode_Create_WMP(&decoder), 0);
  ASSERT_EQ(decoder->Initialize(decoder, stream), 0);
  // Asks for colour and alpha together, and has to be set before Copy decodes.
  decoder->WMP.wmiSCP.uAlphaMode = 2;
  Pixmap decoded(32, 16);
  const PKRect all{0, 0, 32, 16};
  EXPECT_EQ(decoder->Copy(decoder, &all, reinterpret_cast<U8*>(decoded.pixels.data()), 32 * 4), 0);
  decoder->Release(&decoder);
  stream->Close(&stream);
  EXPECT_TRUE(decoded.pixels == image.pixels);
}

TEST(Compressors, WriteWhatTheClientUnpacks) {
  const Bytes data(300, 'x');
  const Bytes packed = compressLzma(data);
  // Five bytes of LZMA properties precede the unpacked size, 300 or 0x12c, in eight little-endian
  // bytes.
  EXPECT_EQ(Bytes(packed.begin() + 5, packed.begin() + 13), hex("2c01000000000000"));
  EXPECT_EQ(unpackLzma(packed), data);
  EXPECT_EQ(inflateRaw(compressDeflate(data)), data);
}

TEST(ServerFiles, ShareEqualPoolFilesAndSeparateClashingOnes) {
  // All three pools ask for the id 0x1a. The first two have equal bytes and share one file, which
  // then lists both assets; the third differs and moves on to 0x1b. With the index and version.hex
  // that makes four files.
  const ServerFiles server = layOutServer(
      {{0x1a, {1}, {{"a"}}}, {0x1a, {1}, {{"same"}}}, {0x1a, {2}, {{"other"}}}}, "id.os", "1.2.3");
  const std::string& version = server.resourceVersion;
  EXPECT_EQ(server.files.size(), 4u);
  EXPECT_EQ(server.files.at("zpool/0/0000001a.lz"), Bytes{1});
  EXPECT_EQ(server.files.at("zpool/0/0000001b.lz"), Bytes{2});
  EXPECT_EQ(server.files.at("id.os/index/" + version + ".hex"),
            writeIndex({{0x1a, 1, {{"a"}, {"same"}}}, {0x1b, 1, {{"other"}}}}));
  EXPECT_EQ(asText(server.files.at("id.os/version.hex")),
            "1.2.3\n" + version + "\nservers.json\n0\n1\n\n----\n");
}

}  // namespace
}  // namespace pelor::content
