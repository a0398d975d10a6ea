/*
 * Packs data with liblzma, changes the header where a case needs it, and checks that unpackLzma()
 * gives the same bytes back or throws. inflateRaw() is tried on one short stream, whole, cut and
 * limited.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <lzma.h>

#include "engine/base/Error.h"
#include "engine/runtime/Compression.h"

namespace pelor {
namespace {

// An .lzma header has one byte of properties, four of dictionary size and eight of unpacked size.
constexpr std::size_t dictionaryOffset = 1;
constexpr std::size_t sizeOffset = 5;

/// Packs with the size marked as unknown.
Bytes packLzma(const Bytes& plain) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 1);
  lzma_stream stream = LZMA_STREAM_INIT;
  EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
  // A single lzma_code() call has to finish the stream, so the buffer leaves room for data that
  // grows when packed.
  Bytes packed(plain.size() + 1000);
  stream.next_in = plain.data();
  stream.avail_in = plain.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
  packed.resize(stream.total_out);
  lzma_end(&stream);
  return packed;
}

Bytes withSize(Bytes packed, std::uint64_t size) {
  // The size is stored with its lowest byte first: 300,000 becomes e0 93 04 and five zeros.
  for (std::size_t i = 0; i < sizeof size; ++i) packed[sizeOffset + i] = (size >> (8 * i)) & 0xff;
  return packed;
}

Bytes pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = (i * i / 7) & 0xff;
  return bytes;
}

TEST(Compression, UnpacksLzmaOfKnownAndUnknownSize) {
  for (const std::size_t size : {0, 1, 65'536, 300'000}) {
    const Bytes plain = pattern(size);
    const Bytes packed = packLzma(plain);
    EXPECT_EQ(unpackLzma(packed, size), plain) << size;
    EXPECT_EQ(unpackLzma(withSize(packed, size)), plain) << size;
  }
}

TEST(Compression, RefusesLzmaThatIsCutCorruptOrTooLarge) {
  const Bytes packed = packLzma(pattern(3000));
  // Cut at each possible length, down to nothing at all.
  for (std::size_t size = 0; size < packed.size(); ++size) {
    EXPECT_THROW(unpackLzma(ByteView(packed).first(size)), Error) << size;
  }
  EXPECT_THROW(unpackLzma(packed, 2999), Error);
  EXPECT_THROW(unpackLzma(withSize(packed, std::uint64_t{1} << 60)), Error);
  EXPECT_THROW(unpackLzma(asBytes("<html>Not the file you asked for</html>")), Error);
}

TEST(Compression, NeedsNoMoreDictionaryThanTheOutput) {
  const Bytes plain = pattern(100'000);
  Bytes packed = packLzma(plain);
  // The header now claims almost 4 GiB of dictionary, though no match can reach back further than
  // the 100,000 bytes of output.
  std::fill(packed.begin() + dictionaryOffset, packed.begin() + sizeOffset, 0xff);
  EXPECT_EQ(unpackLzma(packed, plain.size()), plain);
}

TEST(Compression, InflatesRawDeflateWithinBounds) {
  const Bytes packed{0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x57, 0xc8, 0x40, 0x90, 0x00};
  EXPECT_EQ(asText(inflateRaw(packed)), "hello hello hello");
  // The text has 17 characters, one more than allowed.
  EXPECT_THROW(inflateRaw(packed, 16), Error);
  EXPECT_THROW(inflateRaw(ByteView(packed).first(5)), Error);
  EXPECT_THROW(inflateRaw(Bytes{0xff, 0xff}), Error);
  EXPECT_THROW(inflateRaw({}), Error);
}

}  // namespace
}  // namespace pelor
