/*
 * Paints laid-out text into a bitmap on the CPU. The layout becomes positioned glyphs, each glyph
 * is rasterized into one mask per layer, and the masks are blended in one layer after the other.
 * Underlines come last, on top of the glyphs.
 */
#include "engine/display/text/DrawText.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/display/text/raster/GlyphRaster.h"
#include "engine/render/Bitmap.h"

namespace pelor {
namespace {

constexpr int opaque = 255;

// Mixes each channel by `coverage`, which must lie between 0 and 255, and rounds down: from 10 to
// 20 at 128 gives (1270 + 2560) / 255 = 15.
Rgba blend(Rgba below, Rgba above, int coverage) {
  const auto mix = [&](int from, int to) {
    return static_cast<std::uint8_t>((from * (opaque - coverage) + to * coverage) / opaque);
  };
  return {mix(below.red, above.red), mix(below.green, above.green), mix(below.blue, above.blue),
          mix(below.alpha, above.alpha)};
}

// The loop bounds are clipped to the bitmap, so a mask wholly outside it draws nothing and no
// pixel beyond the edge is touched.
void drawMask(Bitmap& target, int originX, int originY, const Mask& mask, Rgb color) {
  const int left = originX + mask.left;
  const int top = originY + mask.top;
  for (int y = std::max(top, 0); y < std::min(top + mask.height, target.height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + mask.width, target.width()); ++x) {
      target.setPixel(x, y,
                      blend(target.pixel(x, y), Rgba::from(color), mask.at(x - left, y - top)));
    }
  }
}

}  // namespace

void drawText(Bitmap& target, int left, int top, const TextLayout& layout,
              const std::vector<TextFilter>& filters, double scale) {
  const std::vector<PixelGlyph> glyphs = pixelGlyphs(layout, scale);
  std::vector<std::vector<Mask>> layers;
  for (const PixelGlyph& glyph : glyphs) {
    layers.push_back(rasterizeLayers(glyph.variant, filters, scale));
  }
  // Going through all glyphs within a layer keeps one glyph's glow from covering the letter before
  // it. There is one layer more than there are filters.
  for (std::size_t layer = 0; layer <= filters.size(); ++layer) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      drawMask(target, left + glyphs[i].x, top + glyphs[i].y, layers[i][layer],
               layerColor(glyphs[i], filters, layer));
    }
  }

  for (const TextLayout::Underline& underline : layout.underlines()) {
    const Rect area = underlinePixels(underline, scale);
    const Mask line = Mask::filled(toInt32(area.x), toInt32(area.y), toInt32(area.width),
                                   toInt32(area.height), opaque);
    drawMask(target, left, top, line, underline.color);
  }
}

}  // namespace pelor
