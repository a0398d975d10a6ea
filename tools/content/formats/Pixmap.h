#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelor::content {

struct Pixel {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels.
struct Region {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Region&) const = default;
};

/// Rows of pixels, top first. Alpha is straight, as in texture files: colours are not multiplied
/// by it.
struct Pixmap {
  Pixmap() = default;
  Pixmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Region whole() const { return {0, 0, width, height}; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace pelor::content
