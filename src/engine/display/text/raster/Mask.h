#pragma once

#include <cstdint>
#include <vector>

namespace pelor {

struct TextFilter;

/// How much of each pixel a shape covers, from 0 to 255. `left` and `top` place the rectangle of
/// pixels against the shape's origin; y grows downward.
struct Mask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage{};

  static Mask filled(int left, int top, int width, int height, std::uint8_t value);

  bool empty() const { return coverage.empty(); }
  std::uint8_t& at(int x, int y) { return coverage[static_cast<std::size_t>(y * width + x)]; }
  std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y * width + x)]; }
};

/// What `a` and `b` cover together.
Mask unite(const Mask& a, const Mask& b);

/// The glow or shadow that `filter` puts behind `shape`, at `scale` pixels to the design unit.
Mask applyFilter(const Mask& shape, const TextFilter& filter, double scale);

}  // namespace pelor
