#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/display/text/TextFilter.h"
#include "engine/display/text/layout/TextLayout.h"
#include "engine/display/text/raster/Mask.h"

namespace pelor {

/// One picture of a glyph of an outline font. Sizes and shifts come in steps, so that few differ.
struct GlyphVariant {
  FontFace* face = nullptr;
  std::uint32_t id = 0;
  int sizeSteps = 0;
  int shiftSteps = 0;

  auto operator<=>(const GlyphVariant&) const = default;
};

/// A variant with the pixel on which its origin lies.
struct PixelGlyph {
  GlyphVariant variant;
  int x = 0;
  int y = 0;
  std::uint32_t color = 0;
};

/// The layout's glyphs of outline fonts, at `scale` pixels to the design unit.
std::vector<PixelGlyph> pixelGlyphs(const TextLayout& layout, double scale);

/// The layers of a glyph from back to front: one for each filter, the last one first, and then the
/// glyph itself.
std::vector<Mask> rasterizeLayers(const GlyphVariant& variant, std::span<const TextFilter> filters,
                                  double scale);

/// The colour of one of those layers.
std::uint32_t layerColor(const PixelGlyph& glyph, std::span<const TextFilter> filters,
                         std::size_t layer);

/// An underline on whole pixels, at least one thick.
Rect underlinePixels(const TextLayout::Underline& underline, double scale);

}  // namespace pelor
