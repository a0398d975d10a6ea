/*
 * Packs mip levels into a texture file, as JPEG XR or as DXT blocks. Each level is compressed and
 * put behind its length in a body that starts with format, size and level count; the body then
 * goes behind a signature and a length of its own. The optional version decides both the header
 * and the width of the length fields. The format is chosen separately, from the alpha of the
 * pixels.
 */
#include "tools/content/formats/AtfWriter.h"

#include <algorithm>
#include <bit>

#include <squish.h>

#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "tools/content/formats/JpegXrWriter.h"

namespace pelor::content {
namespace {

constexpr uint8_t kReservedBytes[] = {0, 0, 0, 255};
constexpr uint8_t kFirstVersionWithEtc2 = 3;

uint8_t exponentOf(int side) {
  const auto size = static_cast<unsigned>(side);
  // Zero has no bit set and throws as well. A side of 512 is stored as 9.
  if (!std::has_single_bit(size)) throw Error("a texture side of {} is no power of two", side);
  return static_cast<uint8_t>(std::countr_zero(size));
}

/// Writes the bytes behind their big-endian length.
void writeBlock(ByteWriter& out, ByteView block, const AtfOptions& options) {
  // A block of 70000 bytes gets the length 01 11 70 in the short form and 00 01 11 70 in the
  // extended one.
  const int lengthBits = options.version ? 32 : 24;
  if (block.size() >> lengthBits) throw Error("the texture is too large for its header");
  for (int shift = lengthBits - 8; shift >= 0; shift -= 8) {
    out.writeU8(static_cast<uint8_t>(block.size() >> shift));
  }
  out.writeBytes(block);
}

Bytes compressDxt(const Pixmap& image, AtfFormat format) {
  const int flags =
      (format == AtfFormat::Dxt1 ? squish::kDxt1 : squish::kDxt5) | squish::kColourClusterFit;
  // DXT1 takes 8 bytes for each 4x4 block and DXT5 takes 16, so a 64x64 level needs 2048 or 4096
  // bytes.
  Bytes blocks(squish::GetStorageRequirements(image.width, image.height, flags));
  squish::CompressImage(reinterpret_cast<const squish::u8*>(image.pixels.data()), image.width,
                        image.height, blocks.data(), flags);
  return blocks;
}

void writeLevel(ByteWriter& out, const Pixmap& image, const AtfOptions& options) {
  if (options.format == AtfFormat::JpegXr || options.format == AtfFormat::JpegXrOpaque) {
    writeBlock(out, writeJpegXr(image, options.format == AtfFormat::JpegXr), options);
    return;
  }
  writeBlock(out, compressDxt(image, options.format), options);
  writeBlock(out, {}, options);  // PVRTC
  writeBlock(out, {}, options);  // ETC1
  // An empty optional compares less than any number, so the short header gets no ETC2 block.
  if (options.version >= kFirstVersionWithEtc2) writeBlock(out, {}, options);
}

}  // namespace

AtfFormat formatFor(const Pixmap& page, bool dxt, std::span<const Region> shown) {
  if (!dxt) return AtfFormat::JpegXr;
  const auto isOpaque = [](const Pixel& pixel) { return pixel.alpha == 255; };
  if (shown.empty()) {
    return std::ranges::all_of(page.pixels, isOpaque) ? AtfFormat::Dxt1 : AtfFormat::Dxt5;
  }
  for (const Region& region : shown) {
    // Regions are clipped to the page: one with x = -2 and width = 5 is checked in columns 0 to 2.
    const int right = std::min(region.x + region.width, page.width);
    const int bottom = std::min(region.y + region.height, page.height);
    for (int y = std::max(region.y, 0); y < bottom; ++y) {
      for (int x = std::max(region.x, 0); x < right; ++x) {
        if (!isOpaque(page.at(x, y))) return AtfFormat::Dxt5;
      }
    }
  }
  return AtfFormat::Dxt1;
}

Bytes writeAtf(std::span<const Pixmap> levels, const AtfOptions& options) {
  if (levels.empty()) throw Error("a texture needs a level");
  ByteWriter body;
  body.writeU8(static_cast<uint8_t>(options.format));
  body.writeU8(exponentOf(levels.front().width));
  body.writeU8(exponentOf(levels.front().height));
  body.writeU8(static_cast<uint8_t>(levels.size()));
  for (const Pixmap& level : levels) writeLevel(body, level, options);

  ByteWriter file;
  file.writeText("ATF");
  if (options.version) {
    file.writeBytes(kReservedBytes);
    file.writeU8(*options.version);
  }
  writeBlock(file, body.bytes(), options);
  return file.take();
}

Bytes writeAtf(const Pixmap& image, const AtfOptions& options) {
  return writeAtf(std::span(&image, 1), options);
}

}  // namespace pelor::content
