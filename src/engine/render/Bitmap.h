#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Color.h"

namespace pelor {

/// A picture in memory: rows from top to bottom without padding, four bytes a pixel (R, G, B, A).
class Bitmap {
 public:
  static constexpr int kBytesPerPixel = 4;

  Bitmap() = default;
  /// A bitmap of one colour, by default transparent. Throws when a size is negative.
  Bitmap(int width, int height, Rgba fill = {});
  /// Takes over `bytes`. Throws unless they are exactly the pixels of that size.
  static Bitmap fromBytes(int width, int height, std::vector<std::uint8_t> bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::span<std::uint8_t> bytes() { return bytes_; }
  std::vector<std::uint8_t> takeBytes() && { return std::move(bytes_); }

  /// Both throw outside the bitmap.
  Rgba pixel(int x, int y) const;
  void setPixel(int x, int y, Rgba color);

  /// Sets the alpha of every pixel to 255.
  void makeOpaque();

 private:
  std::size_t offsetOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pelor
