/*
 * Reads a PNG into a bitmap and, for premultiplied alpha, scales each pixel's colour by its alpha
 * in place.
 */
#include "assets/texture/PngReader.h"

#include "engine/render/PngPixels.h"

namespace pelor {
namespace {

constexpr std::uint32_t kMaxSide = 4096;

}  // namespace

Bitmap decodePng(ByteView file, AlphaMode alphaMode) {
  Bitmap bitmap = readPngPixels(file, kMaxSide);
  if (alphaMode == AlphaMode::Premultiplied) {
    const std::span<std::uint8_t> bytes = bitmap.bytes();
    for (std::size_t i = 0; i < bytes.size(); i += Bitmap::kBytesPerPixel) {
      for (std::size_t channel = i; channel < i + 3; ++channel) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, not 1.
        bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * bytes[i + 3] + 127) / 255);
      }
    }
  }
  return bitmap;
}

}  // namespace pelor
