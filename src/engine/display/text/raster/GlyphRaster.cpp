/*
 * Turns laid-out glyphs into whole pixel positions and coverage masks, rounding sizes and shifts
 * so that glyphs that nearly match share one variant. `pixelGlyphs` picks the variant,
 * `rasterizeLayers` draws it with its filters, and `layerColor` has to count the layers in the
 * same order.
 */
#include "engine/display/text/raster/GlyphRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/display/text/font/FontFace.h"

namespace pelor {
namespace {

constexpr double sizeStepsPerPixel = 4;
constexpr double shiftStepsPerPixel = 3;
/// From this size in pixels, nobody sees a glyph being moved to a whole pixel.
constexpr double unshiftedSize = 36;

}  // namespace

std::vector<PixelGlyph> pixelGlyphs(const TextLayout& layout, double scale) {
  std::vector<PixelGlyph> glyphs;
  glyphs.reserve(layout.glyphs().size());
  for (const TextLayout::Glyph& glyph : layout.glyphs()) {
    const TextFormat& format = layout.text().runs()[glyph.run].format;
    const double size = format.size * scale;
    if (!glyph.face || size < 1) continue;

    const double steps = size < unshiftedSize ? shiftStepsPerPixel : 1;
    // Rounded before the whole pixel is split off, so that the shift stays at 0, 1 or 2: at a
    // small size 10.4 becomes 10 1/3, which is pixel 10 with shift 1, and 10.9 becomes pixel 11
    // with shift 0.
    const double x = roundHalfUp(glyph.x * scale * steps) / steps;
    const GlyphVariant variant{
        .face = glyph.face,
        .id = glyph.id,
        .sizeSteps = roundToInt32(size * sizeStepsPerPixel),
        .shiftSteps = roundToInt32((x - std::floor(x)) * shiftStepsPerPixel)};
    glyphs.push_back(
        {variant, toInt32(std::floor(x)), roundToInt32(glyph.y * scale), format.color});
  }
  return glyphs;
}

std::vector<Mask> rasterizeLayers(const GlyphVariant& variant, std::span<const TextFilter> filters,
                                  double scale) {
  Mask covered = variant.face->rasterize(variant.id, variant.sizeSteps / sizeStepsPerPixel,
                                         variant.shiftSteps / shiftStepsPerPixel);
  std::vector<Mask> layers{covered};
  for (const TextFilter& filter : filters) {
    // Each filter works on the glyph united with the layers of the filters before it, so a shadow
    // that follows a glow is cast by both.
    layers.push_back(applyFilter(covered, filter, scale));
    covered = unite(covered, layers.back());
  }
  std::ranges::reverse(layers);
  return layers;
}

std::uint32_t layerColor(const PixelGlyph& glyph, std::span<const TextFilter> filters,
                         std::size_t layer) {
  // With two filters, layer 0 takes `filters[1]`, layer 1 takes `filters[0]` and layer 2 the
  // glyph's own colour.
  return layer < filters.size() ? filters[filters.size() - 1 - layer].color : glyph.color;
}

Rect underlinePixels(const TextLayout::Underline& underline, double scale) {
  const Rect& area = underline.area;
  return {roundHalfUp(area.x * scale), roundHalfUp(area.y * scale), roundHalfUp(area.width * scale),
          std::max(1.0, roundHalfUp(area.height * scale))};
}

}  // namespace pelor
