#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace pelor {

enum class PixelFormat : std::uint8_t {
  Rgba8,
  Rgba4,   ///< Handed over like Rgba8; the GPU keeps four bits of each channel.
  Dxt1,    ///< Opaque blocks of 4 x 4 pixels, 8 bytes each.
  Dxt5,    ///< Blocks of 4 x 4 pixels with alpha, 16 bytes each.
  Alpha8,  ///< One byte a pixel; as a bitmap, the byte in each channel.
};

/// The pixels of a texture, as they go to the GPU.
struct TextureData {
  PixelFormat format = PixelFormat::Rgba8;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  static TextureData from(Bitmap bitmap);

  bool isCompressed() const { return format == PixelFormat::Dxt1 || format == PixelFormat::Dxt5; }
  /// Of plain pixels; 0 for compressed ones.
  std::size_t bytesPerPixel() const;
  /// Throws unless the size is positive and `bytes` are exactly what it takes in this format.
  void check() const;
  /// The same picture as plain pixels. Throws as `check` does.
  Bitmap toBitmap() const;

  /// The top left part outside of which plain pixels are all zero bytes, with one more row and
  /// column of zeros where there are any: sampled with clamping at its edges, it shows the same
  /// as the whole. Compressed pixels are measured in whole blocks, each blank when it shows only
  /// zero bytes.
  std::pair<int, int> sizeWithoutMargin() const;
  /// The blocks of compressed pixels in the top left part of that size, in whole blocks.
  TextureData withoutMargin(int keptWidth, int keptHeight) const;
};

}  // namespace pelor
