/*
 * Reads the header of an ATF texture, finds the block of its first level, and either decodes that
 * as JPEG XR or passes it on as DXT. All entry points start at readHeader; checkAtf and AtfDecode
 * go on to firstBlock, so they accept the same containers. The block stays a view into the
 * caller's data until it is decoded or copied.
 */
#include "assets/texture/AtfReader.h"

#include <utility>

#include "assets/texture/JpegXrReader.h"
#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"

namespace pelor {
namespace {

constexpr std::string_view kMagic = "ATF";
// In the short header this is the format byte, which is at most 5, so 255 here can only mean the
// long header.
constexpr std::size_t kExtendedMarkAt = 6;
constexpr std::uint8_t kExtendedMark = 255;
constexpr std::size_t kReservedBytes = 4;
constexpr int kMaxSideExponent = 12;

// The values are those of the file's format byte, and their order matters: info() and AtfDecode
// compare with <= to tell the kinds apart.
enum Format { kRgb, kRgba, kPackedDxt1, kDxt1, kPackedDxt5, kDxt5 };

struct Header {
  Format format = kRgb;
  int width = 0;
  int height = 0;
  /// How many bytes a length takes.
  int lengthSize = 3;
  /// Where the format byte is, and how many bytes the texture has from there on.
  std::size_t bodyStart = 0;
  std::size_t bodyLength = 0;

  ATFFormatInfo info() const {
    const AtfPixelFormat kind = format <= kRgba   ? AtfPixelFormat::Uncompressed
                                : format <= kDxt1 ? AtfPixelFormat::Compressed
                                                  : AtfPixelFormat::CompressedAlpha;
    return {width, height, kind};
  }
};

std::size_t readBigEndian(ByteReader& reader, int size) {
  std::size_t value = 0;
  // The first byte weighs most: 00 01 2C gives 300.
  for (const std::uint8_t byte : reader.readBytes(size)) value = value << 8 | byte;
  return value;
}

// A side is stored as its power of two: 10 means 1024 pixels, 0 means 1, and 13 is refused because
// the limit of 12 stands for 4096. The check comes before the shift, which would be undefined for
// large exponents.
int readSide(ByteReader& reader) {
  const int exponent = reader.readU8();
  if (exponent > kMaxSideExponent) {
    throw Error("An ATF texture is larger than {} pixels a side", 1 << kMaxSideExponent);
  }
  return 1 << exponent;
}

Header readHeader(ByteView data, std::size_t offset) {
  // The offset is compared first, since a subspan that starts past the end is undefined.
  if (offset > data.size() || !asText(data.subspan(offset)).starts_with(kMagic)) {
    throw Error("Invalid ATF data");
  }
  ByteReader reader(data);
  reader.seek(offset + kExtendedMarkAt);
  const bool isExtended = reader.readU8() == kExtendedMark;
  reader.seek(offset + kMagic.size());

  Header header;
  if (isExtended) {
    // The version only decides which blocks follow the one that is read.
    reader.skip(kReservedBytes + 1);
    header.lengthSize = 4;
  }
  header.bodyLength = readBigEndian(reader, header.lengthSize);
  header.bodyStart = reader.position();
  const int format = reader.readU8();
  // Checked before the cast, so that Format holds only named values.
  if (format > kDxt5) throw Error("Invalid ATF format");
  header.format = static_cast<Format>(format);
  header.width = readSide(reader);
  header.height = readSide(reader);
  return header;
}

/// The JPEG XR or DXT block of the first level, which in every format comes first.
ByteView firstBlock(ByteView data, const Header& header) {
  if (header.format == kPackedDxt1 || header.format == kPackedDxt5) {
    throw Error("ATF format {} is not supported", static_cast<int>(header.format));
  }
  // Compares with what is left instead of adding to bodyStart, a sum that a huge length could wrap
  // where size_t has 32 bits. With 100 bytes and a body at 6, up to 94 pass.
  if (header.bodyLength > data.size() - header.bodyStart)
    throw Error("An ATF texture is cut short");
  ByteReader body(data.subspan(header.bodyStart, header.bodyLength));
  body.skip(3);  // Format, width and height.
  const int levels = body.readU8();
  // With no levels there is no length to read, so zero stands in and gives the same error as an
  // empty block.
  const std::size_t length = levels == 0 ? 0 : readBigEndian(body, header.lengthSize);
  if (length == 0) throw Error("An ATF texture has no JPEG XR or DXT block");
  return body.readBytes(length);
}

}  // namespace

ATFFormatInfo detectATFFormat(ByteView data, std::size_t offset) {
  return readHeader(data, offset).info();
}

ATFFormatInfo checkAtf(ByteView data, std::size_t offset) {
  const Header header = readHeader(data, offset);
  // Called only for what it throws; the block itself isn't needed.
  firstBlock(data, header);
  return header.info();
}

TextureData decodeAtf(ByteView data, std::size_t offset) {
  return AtfDecode(data, offset).pixels();
}

AtfDecode::AtfDecode(ByteView data, std::size_t offset) {
  const Header header = readHeader(data, offset);
  block_ = firstBlock(data, header);
  format_ = header.format;
  width_ = header.width;
  height_ = header.height;
  // firstBlock has already refused the packed formats, so whatever is above kRgba here is plain
  // DXT1 or DXT5.
  if (format_ <= kRgba) jpegXr_ = std::make_unique<JpegXrDecode>(block_, width_, height_);
}

// The move constructor and destructor are defined here because the header only declares
// JpegXrDecode, and unique_ptr needs the full type to delete it.
AtfDecode::AtfDecode(AtfDecode&&) noexcept = default;

AtfDecode::~AtfDecode() = default;

void AtfDecode::awaitEnd() {
  if (jpegXr_) jpegXr_->awaitEnd();
}

TextureData AtfDecode::pixels() {
  // The exchange empties jpegXr_ first, so isRunning() is false afterwards even if decoding
  // throws.
  if (jpegXr_) return TextureData::from(std::exchange(jpegXr_, nullptr)->pixels());
  TextureData blocks{format_ == kDxt1 ? PixelFormat::Dxt1 : PixelFormat::Dxt5, width_, height_,
                     Bytes(block_.begin(), block_.end())};
  blocks.check();
  return blocks;
}

}  // namespace pelor
