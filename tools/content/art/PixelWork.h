#pragma once

#include "tools/content/formats/Pixmap.h"

namespace pelor::content {

Region grown(const Region& region, int margin);

/// The bounds of the pixels in `area` that are not fully transparent; of width 0 if there are none.
Region paintedRegion(const Pixmap& image, const Region& area);

/// The largest rectangle in `area` whose pixels are all fully opaque; of width 0 if there is none.
Region opaqueRegion(const Pixmap& image, const Region& area);

/// Copies a region of `source` to (x, y) of `target`. Where the region reaches beyond the source,
/// the source's edge is repeated.
void copyRegion(const Pixmap& source, const Region& region, Pixmap& target, int x, int y);
Pixmap copyOf(const Pixmap& source, const Region& region);

/// Gives transparent pixels the colour of a visible neighbour. With straight alpha, smoothing
/// would otherwise draw a dark fringe around every shape.
void bleedColors(Pixmap& image);

/// Multiplies the colours by that of `tint`.
void applyTint(Pixmap& image, Pixel tint);

}  // namespace pelor::content
