/*
 * Measures, copies and recolours pixmaps in memory. The functions that scan an area expect it to
 * lie inside the image, whereas copyRegion clamps its reads, so a region that grown has pushed
 * past the edge can be passed to it.
 */
#include "tools/content/art/PixelWork.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pelor::content {
namespace {

Pixel mostOpaqueAround(const Pixmap& image, int x, int y) {
  Pixel best;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
      if (image.at(column, row).alpha > best.alpha) best = image.at(column, row);
    }
  }
  return best;
}

}  // namespace

Region grown(const Region& region, int margin) {
  return {region.x - margin, region.y - margin, region.width + 2 * margin,
          region.height + 2 * margin};
}

Region paintedRegion(const Pixmap& image, const Region& area) {
  int left = image.width;
  int top = image.height;
  int right = 0;
  int bottom = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (image.at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // No painted pixel leaves right at 0, since any hit sets it to at least 1. A single pixel at (3,
  // 4) gives {3, 4, 1, 1}.
  return right == 0 ? Region{} : Region{left, top, right - left, bottom - top};
}

// Row by row, each column's run of opaque pixels ending in the row makes a histogram; its largest
// rectangle is found with a stack of columns of rising height.
Region opaqueRegion(const Pixmap& image, const Region& area) {
  constexpr uint8_t kOpaque = 255;
  // The extra column stays at 0 and so forces every remaining run of opaque pixels off the stack
  // at the end of a row.
  std::vector<int> heights(static_cast<size_t>(area.width) + 1, 0);
  std::vector<int> rising;
  Region best;
  int64_t bestSize = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      int& height = heights[static_cast<size_t>(x)];
      height = image.at(area.x + x, y).alpha == kOpaque ? height + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= area.width; ++x) {
      const int height = heights[static_cast<size_t>(x)];
      // With heights 2, 3, 3 the second 3 replaces the first but keeps its left edge. The closing
      // 0 then yields 3 x 2 = 6 from column 1; the full width at height 2 also gives 6, which does
      // not beat it.
      while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= height) {
        const int top = heights[static_cast<size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const int64_t size = int64_t{top} * (x - left);
        if (size > bestSize) {
          bestSize = size;
          best = {area.x + left, y - top + 1, x - left, top};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

void copyRegion(const Pixmap& source, const Region& region, Pixmap& target, int x, int y) {
  for (int row = 0; row < region.height; ++row) {
    const Pixel* from = &source.at(0, std::clamp(region.y + row, 0, source.height - 1));
    // The target is not clamped: it must have room for the whole region at (x, y).
    Pixel* to = &target.at(x, y + row);
    for (int column = 0; column < region.width; ++column) {
      to[column] = from[std::clamp(region.x + column, 0, source.width - 1)];
    }
  }
}

Pixmap copyOf(const Pixmap& source, const Region& region) {
  Pixmap copy(region.width, region.height);
  copyRegion(source, region, copy, 0, 0);
  return copy;
}

void bleedColors(Pixmap& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).alpha != 0) continue;
      Pixel neighbour = mostOpaqueAround(image, x, y);
      // Alpha 0 keeps the shape as it was and stops this pixel from passing its colour on, so
      // colours spread by one pixel, whatever the scan order.
      neighbour.alpha = 0;
      image.at(x, y) = neighbour;
    }
  }
}

void applyTint(Pixmap& image, Pixel tint) {
  for (Pixel& pixel : image.pixels) {
    // The division rounds down: a tint of 255 leaves a channel as it is, and 128 turns 200 into
    // 100. Alpha is untouched.
    pixel.red = static_cast<uint8_t>(pixel.red * tint.red / 255);
    pixel.green = static_cast<uint8_t>(pixel.green * tint.green / 255);
    pixel.blue = static_cast<uint8_t>(pixel.blue * tint.blue / 255);
  }
}

}  // namespace pelor::content
